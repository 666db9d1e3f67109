#pragma once

#include <QString>

struct TDesign;

// The rating data of the design: what the first stage was given and what the later stages asked for.
QString RatingSection(const TDesign& design);

// The first stage's results, as handed over by the electrical quantities window.
QString ElectricalQuantitiesSection(const TDesign& design);
