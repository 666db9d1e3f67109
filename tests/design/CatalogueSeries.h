#pragma once

#include <string>
#include <vector>

#include "Design.h"

// One row of the catalogue series' batch table: its name and a fresh design with the defaults,
// its first stage computed from the rating as the electrical quantities window computes it.
struct TCatalogueRating {
    std::string Name;
    TDesign Design;
};

// The table's rows; the series the program ships unless another table is named.
std::vector<TCatalogueRating> CatalogueSeries(const std::string& file = VELKOR_CATALOGUE_SERIES);

// A winding type in a table's column: rect, round, disc, helical or foil.
const char* KindName(TWindingKind kind);
