#pragma once

#include "Quantities.h"

struct TDesign;

// The electrical quantities window's transformer inputs and results, converted to the
// design's units and handed to it.
void HandOverTransformer(TDesign& design, const TTransformerInput& input,
                         const TTransformerResult& result);
