#pragma once

#include <vector>

#include "MainDimensions.h"
#include "TableValue.h"

struct TDesign;
class TReferenceTables;

// Every table value and choice stage 2 uses for this design (T1–T12), each with its source,
// confidence and recommended range, and with the design's overrides applied.
std::vector<TTableValue> MainDimensionsValues(const TDesign& design, const TReferenceTables& tables);

// Stage 2's explicit input: the design's rating and first stage, and the values above.
TMainDimensionsInput MainDimensionsInputOf(const TDesign& design,
                                           const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables);
