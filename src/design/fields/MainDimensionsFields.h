#pragma once

#include "BetaSweep.h"
#include "MainDimensions.h"
#include "RecordFields.h"

// The fields of the main dimensions stage's records.
extern const TFields<TMainDimensionsInput> MainDimensionsInputFields;
extern const TFields<TDiameterCandidate> DiameterCandidateFields;
extern const TFields<TMainDimensionsResult> MainDimensionsResultFields;
extern const TFields<TBetaSweepPoint> BetaSweepPointFields;
