#pragma once

#include <QString>

struct TDesign;

// The design on one page: the main dimensions, both windings, the core, the tank with its
// overall size and the outline drawing, and the bill of materials with masses, prices and
// cost. Empty until every stage up to the tank is computed; a stage out of date is marked.
QString DataSheetSection(const TDesign& design, const QString& outlineDrawing);
