#pragma once

#include <QString>

struct TDesign;

// The rating's Pk and uk against the designed ones with their deviations, a deviation outside
// its tolerance marked; empty before the short-circuit losses are computed.
QString RatingSummaryTable(const TDesign& design);
