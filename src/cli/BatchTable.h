#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Errors.h"

// A batch table that cannot be read at all: no row of it is designed.
class EBatchTableError : public Exception {
public:
    using Exception::Exception;
};

// One row of a batch table: its line in the file (from 1, the header's is 1) and its cells by
// the header's column names, empty cells left out.
struct TBatchRow {
    int Line = 0;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Cells;
};

// The records of a CSV file as they stand, each with the line it begins on: what
// ReadBatchTable reads, and what joins the summaries of a study's parts. Raises
// EBatchTableError.
struct TCsvRecord {
    int Line = 0;
    std::vector<std::string> Cells;
};
std::vector<TCsvRecord> ReadCsv(const std::filesystem::path& file);

// A cell as CSV writes it, quoted where it must be.
std::string CsvCell(const std::string& text);

// A UTF-8 CSV table, comma-separated, its first line the column names, cells quoted with "
// where they hold commas, quotes or line breaks. Raises EBatchTableError for a file that cannot
// be read, a header without `name` or with a column twice, and a quote left open.
std::vector<TBatchRow> ReadBatchTable(const std::filesystem::path& file);
