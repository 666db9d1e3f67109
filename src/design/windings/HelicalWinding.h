#pragma once

#include <vector>

#include "Checks.h"
#include "TableValue.h"
#include "WindingConductors.h"
#include "WindingDuty.h"
#include "WindingForms.h"

// The helical winding of rectangular wire, for an LV of large current: each turn one pass, or
// two or four passes stacked axially, of conductors side by side radially, their wide side
// axial; radial oil channels between the passes, or none. The turns come from the stage; here
// the passes, the conductor and the build. Lengths in m, sections in m².

struct THelicalWindingInput : TWindingDuty {
    TRectangularWireTable Wires;  // the thicknesses with their corner radii, the widths
    double Insulation = 0.00045;  // 2δ, m
    TRectangularConductor Conductor;  // a = 0: the default; AxialCount = n_axp, RadialCount = n_rad
    int Passes = 0;               // nх: 1, 2 or 4; 0: the first of them a conductor fits
    int AxialPerPass = 0;         // n_axp of the default: 1 or 2; 0: one first, then two
    bool Channels = true;         // radial channels between all passes
    double Channel = 0.005;       // hк, m
    double Shrinkage = 0.95;      // kу of the spacers
    double PassAllowance = 4;     // Δп, positions per pass beyond the turns (the transpositions)
    double Tolerance = 0.05;      // of the section and of the pass height, each
    TRange Ratio{1.3, 5};         // b/a
    TRange RadialCount{2, 16};    // n_rad of the default

    double MinCurrent = 300;      // Iф1 below it: a cylindrical winding suffices, A
    double MinPower = 160;        // S below it, kVA
    double RatedPower = 0;        // S, kVA
    int MaxUntransposed = 12;     // n_rad above it in one pass
    double MinChannel = 0.004;    // hк, m
};

// One conductor, its passes and the positions they take in the height.
struct THelicalLayout {
    TRectangularConductor Conductor;  // AxialCount = n_axp, RadialCount = n_rad
    int Passes = 0;                   // nх
    int Positions = 0;                // Nпоз = nх·(w1 + Δп)
    int ChannelCount = 0;             // Nк
    double TargetPassHeight = 0;      // hв′, m
    double ConductorSection = 0;      // П″, m²
    double Section = 0;               // П1 = nх·n_axp·n_rad·П″, m²
    double PassHeight = 0;            // hв = n_axp·b′, m
    double Height = 0;                // l1, m
    double RadialSize = 0;            // a1 = n_rad·a′, m
    double SectionDeviation = 0;      // (П1 − П1′)/П1′
    double HeightDeviation = 0;       // (hв − hв′)/hв′
};

struct THelicalWindingResult {
    THelicalLayout Layout;
    double CurrentDensity = 0;    // J1, A/m²
    double InnerDiameter = 0;     // D1′, m
    double OuterDiameter = 0;     // D1″, m
    double MeanDiameter = 0;      // D1ср, m
    int CooledPasses = 0;         // nх·w1 passes washed on all sides; 0 without channels
    double CoolingSurface = 0;    // П01, m², of all limbs
    double MetalMass = 0;         // Go1, kg
    TEddyArrangement Eddy;
    TWindingHeat Heat;
    TChecks Checks;
};

// The positions, channels and pass height for nх passes, and one conductor's layout in them.
THelicalLayout HelicalLayoutOf(const THelicalWindingInput& input, int passes, const TRectangularConductor& conductor);

// The conductors of the default rule: n_axp = 1 with the first nх of 1, 2, 4 that has one, then
// n_axp = 2 in the same order (a fixed nх or n_axp stays fixed); within them every conductor
// within the tolerances, the smallest sum of the two deviations first, then fewer conductors,
// then the smaller a. Empty when none fits.
std::vector<THelicalLayout> HelicalCandidates(const THelicalWindingInput& input);

// Raises EDesignError for an input no winding can have and, when the input names no conductor,
// when none of the table fits (naming what was tried).
THelicalWindingResult CalcHelicalWinding(const THelicalWindingInput& input);
