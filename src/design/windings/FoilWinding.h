#pragma once

#include <vector>

#include "Checks.h"
#include "WindingDuty.h"
#include "WindingForms.h"

// The foil winding of the LV: one turn a layer, an aluminium or copper strip as wide as the
// winding is high less its edge margins, an interturn sheet between the turns and axial oil
// ducts every few turns. Its end-effect loss (the radial field at the strip edges) is not in
// the method: the eddy factor here misses it. Lengths in m, sections in m².

// The duty's reference height is the winding's own (l of stage 2), its required section
// П1′ = Iф1/Jср.
struct TFoilWindingInput : TWindingDuty {
    TFoilWindingInput() { CoolingShare = 0.85; }  // the ducts are held by thin strips

    std::vector<double> Thicknesses;  // the strips made, ascending, m
    double Thickness = 0;           // the designer's t; 0: the smallest of at least MinShare·t′
    double MinShare = 0.97;
    double EdgeMargin = 0.010;      // Δкр at each end, m
    double TurnInsulation = 0.00015;  // δмв between two turns, m
    int Ducts = -1;                 // nк,ф; below 0: one for every TurnsPerDuct turns
    int TurnsPerDuct = 12;
    double DuctWidth = 0.005;       // aк, m
};

struct TFoilWindingResult {
    double StripHeight = 0;         // hл = l − 2·Δкр, m
    double Height = 0;              // l1 = l, m
    double RequiredThickness = 0;   // t′ = Iф1/(Jср·hл), m
    double Thickness = 0;           // t, m
    double Section = 0;             // П1 = t·hл, m²
    double CurrentDensity = 0;      // J1, A/m²
    int Ducts = 0;                  // nк,ф
    int BlockTurns = 0;             // turns of the thickest block between ducts
    double RadialSize = 0;          // a1 = w1·(t + δмв) + nк,ф·aк, m
    double InnerDiameter = 0;       // D1′, m
    double OuterDiameter = 0;       // D1″, m
    double MeanDiameter = 0;        // D1ср, m
    double CoolingSurface = 0;      // П01, m², of all limbs
    double MetalMass = 0;           // Go1, kg
    TEddyArrangement Eddy;
    TWindingHeat Heat;
    TChecks Checks;                 // foil1: the end-effect loss not counted
};

// Raises EDesignError for an input no winding can have, for margins that leave no strip, and,
// when the input names no thickness, when none of the list is thick enough.
TFoilWindingResult CalcFoilWinding(const TFoilWindingInput& input);
