#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "OptimiseCommand.h"

// velkor-design --batch TABLE.csv|FOLDER --out FOLDER [--jobs N]: each row of the table, or
// each design file (*.json) of the folder, designed on its own, all cores at once, each
// written to the output folder under its name, and one summary.csv beside them. A row that
// gives no design is named in the summary and on stderr, and the others go on.
struct TBatchLine {
    std::filesystem::path Input;
    std::filesystem::path Out;
    unsigned Jobs = 0;  // 0: every core
    // Part K of N: the K-th of N even slices of the rows, as one machine of a study designs
    // them; its lines and names are still judged in the whole table.
    unsigned Part = 1, Parts = 1;
    std::optional<std::filesystem::path> Summary;  // none: summary.csv in Out
    TOptimiseLine Optimise;  // each design searched for, as --optimise finds one
};

// 0 when every design was computed; 3 when one or more could not be (the others written); 1
// with --optimise when for some row nothing on the grid keeps within every limit (its closest
// written).
// Raises EBatchTableError for a table that cannot be read, nothing written.
int RunBatch(const TBatchLine& line);

// The summaries of a study's parts joined into one, as one batch of all their rows writes it:
// 0, or 3 when a row of them has an error. Raises EBatchTableError.
int JoinSummaries(const std::filesystem::path& file, const std::vector<std::filesystem::path>& parts);
