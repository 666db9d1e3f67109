#pragma once

#include "HvWinding.h"
#include "LvWinding.h"
#include "RecordFields.h"

// The fields of the LV and HV winding stages' records.
extern const TFields<TRectangularConductor> RectangularConductorFields;
extern const TFields<TRectangularCandidate> RectangularCandidateFields;
extern const TFields<TLvWindingInput> LvInputFields;
extern const TFields<TLvWindingResult> LvResultFields;
extern const TFields<TRoundCandidate> RoundCandidateFields;
extern const TFields<THvWindingInput> HvInputFields;
extern const TFields<THvWindingResult> HvResultFields;
