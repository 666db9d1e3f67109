#pragma once

#include "RecordFields.h"
#include "ShortCircuitLosses.h"
#include "ShortCircuitVoltage.h"

// The fields of the short-circuit losses and the short-circuit voltage and forces stages. A
// winding's record holds its quantities without the winding's index, which its side gives.
extern const TFields<TWindingLossInput> WindingLossInputFields;
extern const TFields<TShortCircuitLossesInput> LossesInputFields;
extern const TFields<TWindingLosses> WindingLossesFields;
extern const TFields<TShortCircuitLossesResult> LossesResultFields;

extern const TFields<TWindingShortCircuitInput> WindingScInputFields;
extern const TFields<TShortCircuitHeating> ShortCircuitHeatingFields;
extern const TFields<TShortCircuitVoltageInput> VoltageInputFields;
extern const TFields<TWindingShortCircuit> WindingScFields;
extern const TFields<TShortCircuitVoltageResult> VoltageResultFields;
