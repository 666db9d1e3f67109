#pragma once

#include <vector>

#include "Checks.h"
#include "NoLoadPower.h"
#include "TableValue.h"

// Stage 8, the no-load losses and current: Px and Qx of the core of stage 7, the no-load
// current and its parts, the efficiency at rated load, and the guarantees of the rating.
// Losses in W, powers in VA, currents in % of the rated current.

struct TNoLoadInput {
    double RatedPower = 0;          // S, kVA
    double RatedNoLoadLoss = 0;     // Px of the rating, W
    double RatedNoLoadCurrent = 0;  // i0 of the rating, %
    double RatedShortCircuitLoss = 0;  // Pk of the rating, W
    double ShortCircuitLoss = 0;    // Pk of stage 5, W
    TCoreMasses Core;
    TNoLoadSpecific Specific;       // T22 at the inductions of stage 7
    TNoLoadCoefficients Coefficients;  // T23 and the joint counts
    double PowerFactor = 0.8;       // cos φ of the load for η

    double LossTolerance = 0.075;   // Px above Px,given (T31, half the standard's)
    double LossLimit = 0.15;        // the standard's own (T31)
    double CurrentTolerance = 0.15; // i0 above i0,given
    double CurrentLimit = 0.30;
    double TotalTolerance = 0.05;   // Px + Pk above the guarantees' sum
    double TotalLimit = 0.10;
};

struct TNoLoadResult {
    double Loss = 0;               // Px, W
    double LossDeviation = 0;      // (Px − Px,given)/Px,given
    double MagnetisingPower = 0;   // Qx, VA
    double Current = 0;            // i0 = Qx/(10·S), %
    double ActiveCurrent = 0;      // i0a = Px/(10·S), %
    double ReactiveCurrent = 0;    // i0р = √(i0² − i0a²), %
    double CurrentDeviation = 0;   // (i0 − i0,given)/i0,given
    double Efficiency = 0;         // η at rated load and cos φ
    double TotalLoss = 0;          // Px + Pk, W
    double TotalDeviation = 0;     // (Px + Pk)/(Px,given + Pk,given) − 1
    TChecks Checks;
};

// Raises EDesignError for an input that no design can have (a value not positive, cos φ above 1).
TNoLoadResult CalcNoLoad(const TNoLoadInput& input);

// Px and i0 against the limb induction, the core as it is: its inductions scaled together
// (other turns), the specific data read from the steel's rows and scaled by what the design's
// own values are to the rows' at the design's point.
struct TNoLoadChartPoint {
    double LimbInduction = 0;  // Bс, T
    double Loss = 0;           // Px, W
    double Current = 0;        // i0, %
};

struct TNoLoadChart {
    std::vector<TNoLoadChartPoint> Points;  // ascending in Bс, over the range
    TNoLoadChartPoint Design;               // the design's own point
    TRange Range;                           // Bс recommended (T6)
};

// The stage's input and the inductions it was computed at; range as T6 gives it (its open
// bounds closed at ±0.1 T about the design's point). Points ≥ 2.
TNoLoadChart NoLoadAgainstInduction(const TNoLoadInput& input, const TSteelData& steel, double limbInduction,
                                    double yokeInduction, TRange range, int points = 21);
