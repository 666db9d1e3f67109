#pragma once

#include <QString>

struct TDesign;

// The efficiency over the load for cos φ 1 and 0.8, the load of the greatest efficiency, and the
// voltage change at the rated load; empty until stages 6 and 8 are computed.
QString LoadEfficiencySection(const TDesign& design);
