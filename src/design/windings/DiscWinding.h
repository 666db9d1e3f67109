#pragma once

#include <string>
#include <vector>

#include "Checks.h"
#include "TableValue.h"
#include "WindingConductors.h"
#include "WindingDuty.h"
#include "WindingForms.h"

// The continuous disc winding of rectangular wire, for the HV or for an LV of 3–10.5 kV: discs
// of a flat spiral each, wound on from disc to disc, radial oil channels between all of them,
// a wider channel at the tap break of an HV, and at a 35 kV line end discs of reinforced
// insulation that keep the radial size of the others. Lengths in m, sections in m².

struct TDiscWindingInput : TWindingDuty {
    TRectangularWireTable Wires;  // the thicknesses with their corner radii, the widths
    double Insulation = 0.00045;  // 2δ, m
    TRectangularConductor Conductor;  // a = 0: the default; RadialCount = n_rad, AxialCount = n_ax
    int AxialCount = 1;           // n_ax of the default conductor
    int MaxRadial = 4;            // n_rad tried for the default
    double Channel = 0.005;       // hк, m
    double BreakChannel = 0.005;  // hк.р, the channel at the tap break (hк without taps), m
    double Shrinkage = 0.95;      // kу of the spacers
    int ReinforcedDiscs = 0;      // n_ус, all line ends together
    double ReinforcedInsulation = 0.00135;  // 2δус, m
    int TapTurns = 0;             // between the highest and the lowest tap, in the discs at the break
    double Tolerance = 0.05;      // of the section and of the height, each
    TRange Ratio{2, 6};           // b/a

    double HeightTolerance = 0.02;   // |l′ − lref|/lref before a warning
    int MinDiscs = 8;
    double MaxDiscVoltage = 1500;    // Uкат, V
    double MaxRadialSize = 0.060;    // aоб, m
    double MinChannel = 0.004;       // hк, m
    // T13 and the method's §2: where a continuous disc winding is the usual one.
    double MinPhaseCurrent = 15;     // Iф, A
    double MinPower = 160;           // S, kVA
    double MinLineVoltage = 3;       // of the winding, kV
};

// One conductor and n_rad, the disc count and turns it gives.
struct TDiscLayout {
    TRectangularConductor Conductor;
    double ConductorSection = 0;   // П″, m²
    double Section = 0;            // П = n_rad·n_ax·П″, m²
    double DiscHeight = 0;         // hкат = n_ax·b′, m
    double ReinforcedDiscHeight = 0;  // hкат,ус = n_ax·(b + 2δус), m
    double DiscCountExact = 0;     // nкат″
    int DiscCount = 0;             // nкат, even
    int ReinforcedTurns = 0;       // wус, of each reinforced disc
    int TurnsPerDisc = 0;          // wкат
    int DiscsWithMore = 0;         // nhi: discs of wкат + 1 turns
    int MaxTurnsPerDisc = 0;       // wmax
    double RadialSize = 0;         // aоб, m
    double Height = 0;             // l′, m
    double SectionDeviation = 0;   // (П − П′)/П′
    double HeightDeviation = 0;    // (l′ − lref)/lref
};

struct TDiscWindingResult {
    TDiscLayout Layout;
    double CurrentDensity = 0;     // J, A/m²
    double DiscVoltage = 0;        // Uкат = 2·wmax·uв, V
    double InnerDiameter = 0;      // D′, m
    double OuterDiameter = 0;      // D″, m
    double MeanDiameter = 0;       // Dср, m
    double CoolingSurface = 0;     // П0, m², of all limbs
    double MetalMass = 0;          // G, kg, all turns
    double NominalMetalMass = 0;   // Gн, kg
    // The tap zone at the break in the middle of the height: the discs that carry the tap turns
    // with the break channel among them, for the transverse field that kq of the leakage
    // reactance stands for. 0 without taps.
    double TapBreak = 0.5;         // the break's height over the winding's, from the bottom
    double TapZoneHeight = 0;      // m
    TEddyArrangement Eddy;
    TWindingHeat Heat;
    TChecks Checks;
};

// Steps 3–8 for one conductor. Raises EDesignError when the discs cannot hold the turns.
TDiscLayout DiscLayoutOf(const TDiscWindingInput& input, const TRectangularConductor& conductor);

// Every conductor of the table with n_rad up to MaxRadial that keeps both deviations within
// the tolerance and b/a in its range: fewest parallels first, then the smallest sum of the
// deviations, then the smaller a.
std::vector<TDiscLayout> DiscCandidates(const TDiscWindingInput& input);

// Raises EDesignError for an input no winding can have, for fewer than two turns in a disc,
// and, when the input names no conductor, when none of the table fits (naming what was tried).
// `winding` names it in the messages («НН», «ВН»).
TDiscWindingResult CalcDiscWinding(const TDiscWindingInput& input, const char* winding);
