#pragma once

#include <optional>
#include <vector>

#include "MaterialCost.h"
#include "TableValue.h"

struct TDesign;
class TReferenceTables;

// The prices, densities and wall thicknesses of the design's cost, and A and B of its total
// owning cost: table values of "Costs" that the designer may override like any other.
std::vector<TTableValue> CostValues(const TDesign& design, const TReferenceTables& tables);

// The cost's input from the computed stages 3–10 and those values; raises EDesignError,
// naming the stage to compute first, while the tank is not computed.
TCostInput CostInputOf(const TDesign& design, const std::vector<TTableValue>& values);

// What the design's materials cost, with the values used.
struct TDesignCost {
    std::vector<TTableValue> Values;
    TCostInput Input;
    TCostResult Result;
};

// None while a stage of 3–10 is not computed or out of date, since its masses would not be
// the design's; EDesignError for a price or thickness the designer set impossibly.
std::optional<TDesignCost> DesignCost(const TDesign& design, const TReferenceTables& tables);
