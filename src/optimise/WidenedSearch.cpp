#include "WidenedSearch.h"

namespace {

bool SameRange(const TSearchRange& a, const TSearchRange& b)
{
    return a.Min == b.Min && a.Max == b.Max;
}

} // namespace

TWidenedSearch SearchWidening(const TDesign& design, const TReferenceTables& tables, const TSearchGrid& grid,
                              const TSearchOptions& options)
{
    TWidenedSearch search;
    search.Grid = grid;
    search.Result = SearchDesigns(design, tables, grid, options);
    if (!search.Result.Best.empty() || search.Result.Cancelled)
        return search;
    TSearchGrid wider = WidenedSearchGrid(grid, design, tables);
    if (SameRange(wider.ChannelCoefficient, grid.ChannelCoefficient) && SameRange(wider.LossShare, grid.LossShare))
        return search;
    search.First = std::move(search.Result);
    search.Result = SearchDesigns(design, tables, wider, options);
    search.Result.Seconds += search.First.Seconds;
    search.Grid = std::move(wider);
    search.Widened = true;
    return search;
}
