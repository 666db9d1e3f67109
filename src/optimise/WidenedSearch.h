#pragma once

#include "DesignSearch.h"

// The search over the grid and, where nothing on it keeps within every limit, over the grid with
// stage 2's k and kд widened (WidenedSearchGrid). The wider grid holds the first, so the answer
// is the true optimum of the grid searched last; the first search costs little beside it.
struct TWidenedSearch {
    TSearchGrid Grid;  // the grid searched last
    TSearchResult Result;
    bool Widened = false;
    TSearchResult First;  // the first grid's, where it was widened
};

TWidenedSearch SearchWidening(const TDesign& design, const TReferenceTables& tables, const TSearchGrid& grid,
                              const TSearchOptions& options);
