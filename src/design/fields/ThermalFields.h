#pragma once

#include "RecordFields.h"
#include "WindingThermal.h"

// The fields of the winding heating stage's records. A winding's record holds its quantities
// without the winding's index, which its side gives.
extern const TFields<TWindingThermalInput> WindingThermalInputFields;
extern const TFields<TWindingHeatResult> HeatResultFields;
