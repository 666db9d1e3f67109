#pragma once

#include "Quantities.h"

enum TAutoTransformerOutcome : int {
    aoComputed,         // every result and CoRatio are set
    aoStarOnly,         // three phases with a connection other than star: nothing computed
    aoOtherPhaseCount,  // neither one nor three phases: nothing computed
};

struct TAutoTransformerOutput {
    TAutoTransformerOutcome Outcome = aoOtherPhaseCount;
    TAutoTransformerResult Result;  // complete only for aoComputed
    TReal48 CoRatio;                // (Uhi - Ulo) / Uhi, the type power per through power
};

// Type power, the voltages and currents of the common and series windings, the phase voltages
// of both sides and the power on one limb. Raises EZeroDivide, EInvalidOp or EOverflow at the
// first step that faults.
TAutoTransformerOutput CalcAutoTransformer(const TAutoTransformerInput& input);
