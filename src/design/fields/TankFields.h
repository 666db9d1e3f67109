#pragma once

#include "RecordFields.h"
#include "TankThermal.h"

// The fields of the tank stage's records.
extern const TFields<TTankClearances> TankClearanceFields;
extern const TFields<TTubeData> TankTubeFields;
extern const TFields<TRadiatorData> TankRadiatorFields;
extern const TFields<TTankThermalInput> TankInputFields;
extern const TFields<TTubeRow> TubeRowFields;
extern const TFields<TTankArrangement> TankArrangementFields;
extern const TFields<TTankThermalResult> TankResultFields;
