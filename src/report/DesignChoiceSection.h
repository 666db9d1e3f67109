#pragma once

#include <QString>

struct TDesign;

// How the design stands against the search over its declared choices: the objective, the
// prices and A and B, the grid and how many of its candidates were computed and kept within
// every limit, and the best of them beside the design itself, which is named as one of them
// where it is. Empty until every stage is computed and up to date.
QString DesignChoiceSection(const TDesign& design);
