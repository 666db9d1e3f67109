#pragma once

#include "TankThermal.h"

// The tank's overall size as an outline drawing gives it: over the tubes, which stand out
// from the wall all round the oval tank by the outer row's straight part, its bend and half the
// tube. Hung radiators have no size in the method: the tank's own is given, and says so.
struct TTankOutline {
    double Length = 0;  // over the tubes, m
    double Width = 0;   // over the tubes, m
    double Height = 0;  // to the cover, m
    double Reach = 0;   // of the tubes beyond the wall, m; 0 for a smooth tank or radiators
    bool OverTubes = false;
};

TTankOutline TankOutline(const TTankThermalInput& input, const TTankThermalResult& result);
