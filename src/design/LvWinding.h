#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "Checks.h"
#include "Rating.h"
#include "TableValue.h"
#include "WindingConductors.h"
#include "windings/DiscWinding.h"
#include "windings/FoilWinding.h"
#include "windings/HelicalWinding.h"
#include "windings/RoundLayerWinding.h"

// Stage 3, the LV winding, inner, next to the limb: a one- or two-layer cylindrical winding of
// rectangular wire, a multilayer cylindrical winding of round wire (small units), a continuous
// disc winding (an LV of 6–10.5 kV), a helical winding (large currents) or a foil winding. It sets the number of turns and with them the
// final voltage per turn, and the height of both windings.
// Lengths in m, sections in m², current densities in A/m².
struct TLvWindingInput {
    double PhaseVoltage = 0;        // Uф1, V, with the LV winding's own connection
    double PhaseCurrent = 0;        // Iф1, A, the same
    double RatedPower = 0;          // S, kVA
    double LineVoltage = 0;         // U_LV, kV
    double LimbCount = 3;           // c
    double Frequency = 50;          // f, Hz
    TMetal Metal = TMetal::Copper;
    double MetalDensity = 8900;     // γ of the winding metal, kg/m³ (T16)
    double TurnVoltage = 0;         // uв of stage 2, V
    double LimbSection = 0;         // Пс, m²
    double LimbInduction = 0;       // Bс chosen in stage 2, T
    double MaxInduction = std::numeric_limits<double>::quiet_NaN();  // T6's upper bound, T
    double WindingHeight = 0;       // l, m
    double LimbDiameter = 0;        // dн, m
    double LimbToLvGap = 0;         // a01, m
    double MeanCurrentDensity = 0;  // Jср, A/m²

    TWindingKind Kind = TWindingKind::Cylindrical;
    TRoundLayerInput Round;               // the round-wire winding's own choices; the rest from above
    TDiscWindingInput Disc;               // the disc winding's, the same
    THelicalWindingInput Helical;         // the helical winding's
    TFoilWindingInput Foil;               // the foil winding's

    int Layers = 2;                       // nсл1, 1 or 2
    TRectangularConductor Conductor;      // a = 0: the first candidate
    double Insulation = 0.00045;          // 2δ, m
    double LayerChannel = 0.005;          // a11, m; 0: paper between the layers instead
    double InterlayerInsulation = 0.00024;  // m, between the layers when there is no channel
    double CoolingShare = 0.75;           // k, share of the surface not covered by spacers
    double HeightAllowance = 0;           // Δl, m
    TRectangularWireTable Wires;          // T14

    double InductionTolerance = 0.03;     // |Bс actual − Bс|/Bс
    double HeightTolerance = 0.05;        // |l1 − l|/l
    double DensityTolerance = 0.10;       // |J1 − Jср|/Jср
    double ConductorTolerance = 0.05;     // each deviation of the conductor
    TRange ConductorRatio{1.3, 5};        // b/a

    // T13: where a cylindrical winding of rectangular wire is the usual one.
    double MaxPower = 630;                // S, kVA
    double MaxTurnCurrent = 800;          // A
    double MinTurnSection = 5e-6;         // m²
    double MaxLineVoltage = 6;            // kV
};

struct TLvWindingResult {
    TWindingKind Kind = TWindingKind::Cylindrical;
    int Turns = 0;                    // w1
    double TurnVoltage = 0;           // uв = Uф1/w1, final, V
    double LimbInduction = 0;         // Bс actual, T
    double RequiredSection = 0;       // П1′ = Iф1/Jср, m²
    int TurnsPerLayer = 0;            // wсл1
    double TargetTurnHeight = 0;      // hв1′ = l/(wсл1 + 1), m
    TRectangularCandidate Conductor;  // as used, with its deviations
    double ConductorSection = 0;      // П″, m²
    double InsulatedThickness = 0;    // a′, m
    double InsulatedWidth = 0;        // b′, m
    int ParallelCount = 0;            // nв1 = n_ax·n_rad
    double Section = 0;               // П1, m²
    double CurrentDensity = 0;        // J1, A/m²
    double TurnHeight = 0;            // hв1 = n_ax·b′, m
    double Height = 0;                // l1, m; the height of both windings from here on
    double RadialSize = 0;            // a1, m
    double InnerDiameter = 0;         // D1′, m
    double OuterDiameter = 0;         // D1″, m
    double MeanDiameter = 0;          // D1ср, m
    int CoolingFaces = 1;             // n: 2 for two layers with a channel
    double CoolingSurface = 0;        // П01, m², of all limbs
    double MetalMass = 0;             // Go1, kg
    std::optional<TRoundLayerResult> RoundLayer;  // the round-wire winding, where it is one
    std::optional<TDiscWindingResult> Disc;       // the disc winding, the same
    std::optional<THelicalWindingResult> Helical;
    std::optional<TFoilWindingResult> Foil;
    TEddyArrangement Eddy;
    TWindingHeat Heat;
    TChecks Checks;
};

// Steps 1–4: what the conductor must give, with the wire table and tolerances of the input.
// Raises EDesignError as CalcLvWinding does for an impossible input.
TRectangularWireSearch LvConductorSearch(const TLvWindingInput& input);

// The round wires (RoundLayerSearch), the disc winding's conductors (DiscCandidates) and the
// helical winding's (HelicalCandidates) for the input, as the winding of that type would
// search them.
TRoundWireSearch LvRoundWireSearch(const TLvWindingInput& input);
std::vector<TDiscLayout> LvDiscCandidates(const TLvWindingInput& input);
std::vector<THelicalLayout> LvHelicalCandidates(const TLvWindingInput& input);

// Raises EDesignError for an input no winding can have, for zero turns, and, when the input
// names no conductor, when none of the table fits (naming what was tried).
TLvWindingResult CalcLvWinding(const TLvWindingInput& input);
