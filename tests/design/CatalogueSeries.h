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

std::vector<TCatalogueRating> CatalogueSeries();
