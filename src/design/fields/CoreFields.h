#pragma once

#include "MagneticSystem.h"
#include "NoLoad.h"
#include "RecordFields.h"

// The fields of the magnetic system and the no-load stages' records.
extern const TFields<TMagneticSystemInput> CoreInputFields;
extern const TFields<TCorePack> CorePackFields;
extern const TFields<TMagneticSystemResult> CoreResultFields;

extern const TFields<TNoLoadInput> NoLoadInputFields;
extern const TFields<TCoreMasses> CoreMassesFields;
extern const TFields<TNoLoadSpecific> NoLoadSpecificFields;
extern const TFields<TNoLoadCoefficients> NoLoadCoefficientFields;
extern const TFields<TNoLoadResult> NoLoadResultFields;
extern const TFields<TNoLoadChartPoint> NoLoadChartPointFields;
