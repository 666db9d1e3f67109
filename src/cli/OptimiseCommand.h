#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "DesignSearch.h"

struct TDesign;

// velkor-design … --optimise [--objective cost|toc] [--A VALUE] [--B VALUE]
struct TOptimiseLine {
    bool On = false;
    std::optional<TSearchObjective> Objective;  // none: the TOC where A or B is given, else the cost
    std::optional<double> NoLoadLossPrice;      // A, руб./W
    std::optional<double> LoadLossPrice;        // B
};

// Takes the argument at i, and its value after it, when it is one of the search's; raises
// EUsageError for a value missing, given twice or not a number ≥ 0. Call ValidateOptimise after
// the whole line is read.
bool ParseOptimiseArgument(std::span<const char* const> arguments, std::size_t& i, TOptimiseLine& line);

// Raises EUsageError for the search's options without --optimise.
void ValidateOptimise(const TOptimiseLine& line);

// Searches the design's grid and makes the best candidate the design, every stage computed:
// 0 when it keeps within every limit; 1 when nothing on the grid does, the candidate missing
// fewest made the design and each limit it misses named on stderr. Progress goes to stderr
// only when that is a terminal. Raises EDesignError for bad input, the design unchanged.
int OptimiseDesign(const TOptimiseLine& line, TDesign& design);

// The same for one design of a batch, which has the cores busy already: on this thread, with
// no progress, and the limits the closest candidate misses given back instead of printed.
int OptimiseBatchDesign(const TOptimiseLine& line, TDesign& design, std::vector<std::string>& missed);
