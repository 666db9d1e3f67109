#pragma once

#include "Rating.h"

// A winding's own phase quantities, from its line voltage and connection: the first stage
// knows one connection for both windings. Star and zigzag alike; one phase has no connection.
struct TWindingPhase {
    double Voltage = 0;  // Uф, V
    double Current = 0;  // Iф, A
};

TWindingPhase LvPhaseOf(const TRating& rating);
TWindingPhase HvPhaseOf(const TRating& rating);

// Uф2/Uф1 from the line voltages, U_HV/U_LV exactly for equal connections, times √3 or 1/√3
// otherwise.
double PhaseVoltageRatio(const TRating& rating);
