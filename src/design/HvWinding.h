#pragma once

#include <optional>
#include <vector>

#include "Checks.h"
#include "Rating.h"
#include "WindingConductors.h"
#include "windings/DiscWinding.h"
#include "windings/RoundLayerWinding.h"

// Stage 4, the HV winding, outer, with off-circuit taps: a multilayer cylindrical winding of
// round wire (paper-insulated, or enamelled below 1.18 mm) in one or two coils with an axial
// oil channel between them, or a continuous disc winding of rectangular wire. Lengths in m,
// sections in m², current densities in A/m².

// How the turns of one tap step are rounded: up (as the worked designs do), or to the nearest.
enum class TTapRounding { Up, Nearest };

// The round wire of a multilayer winding: enamelled where one enamelled wire gives the
// section, else paper-insulated; or as the designer says.
enum class TRoundWireKind { ByCurrent, Paper, Enamel };

struct THvWindingInput {
    double PhaseVoltage = 0;        // Uф2, V, with the HV winding's own connection
    double PhaseCurrent = 0;        // Iф2, A, the same
    double VoltageRatio = 0;        // Uф2/Uф1, formed from the line voltages and connections
    double RatedPower = 0;          // S, kVA
    double VoltageClass = 0;        // of the HV winding, kV
    double LimbCount = 3;           // c
    TMetal Metal = TMetal::Copper;
    double MetalDensity = 8900;     // γ of the winding metal, kg/m³ (T16)
    int LvTurns = 0;                // w1
    double TurnVoltage = 0;         // uв, final, V
    double MeanCurrentDensity = 0;  // Jср, A/m²
    double LvCurrentDensity = 0;    // J1, A/m²
    double WindingHeight = 0;       // l1, m
    double LvOuterDiameter = 0;     // D1″, m
    double LvHvGap = 0;             // a12, m
    double HvHvGap = 0;             // a22, m

    double TapRange = 5;            // ± %, the outermost tap
    double TapStep = 2.5;           // %
    TTapRounding TapRounding = TTapRounding::Up;
    TWindingKind Kind = TWindingKind::RoundLayer;  // or Disc
    TRoundWireKind WireKind = TRoundWireKind::ByCurrent;
    std::vector<TRoundWire> EnamelWires;  // WT1: d with its maximum overall diameter d′
    TCoilSplit Coils = TCoilSplit::ByLayers;
    TDiscWindingInput Disc;         // the disc winding's own choices; the rest from above
    double WireDiameter = 0;        // d, m; 0: the first candidate
    int ParallelWires = 1;          // nв2, with a chosen d
    double Insulation = 0.0003;     // 2δ, m
    std::vector<double> Diameters;  // T15, m, ascending
    int MaxParallel = 2;            // nв2 tried for the candidates
    double MinSectionShare = 0.97;  // the default d gives at least this share of П2′
    double SheetThickness = 0.00012;          // one sheet of cable paper, m
    std::vector<TInterlayerRow> Interlayer;   // T20, ascending
    int InterlayerSheets = 0;       // the designer's count of sheets; 0: by T20 from Uмсл
    int InnerCoilLayers = 0;        // nсл2′; 0: max(1, floor(nсл2/3)); nсл2: one coil
    double CoilChannel = 0.005;     // a22′, the axial channel between the coils, m
    double ScreenThickness = 0;     // electrostatic screen under the inner layer, in a2, m
    double CoolingShare = 0.75;     // k

    double DensityTolerance = 0.10; // |J2 − J2′|/J2′
    // T13: where a multilayer cylindrical winding of round wire is the usual one.
    double MaxPower = 630;          // S, kVA
    double MaxPhaseCurrent = 80;    // A
    double MaxVoltageClass = 35;    // kV
};

struct TTapTurns {
    double Percent = 0;  // of the rated voltage, +5 … −5
    int Turns = 0;
};

struct THvWindingResult {
    int NominalTurns = 0;             // w2н
    int TapStepTurns = 0;             // wр
    int Turns = 0;                    // w2, at the highest tap
    std::vector<TTapTurns> Taps;      // highest first
    double TargetCurrentDensity = 0;  // J2′ = 2·Jср − J1, A/m²
    double RequiredSection = 0;       // П2′, m²
    double RequiredDiameter = 0;      // d estimate, m
    TWindingKind Kind = TWindingKind::RoundLayer;
    bool Enamelled = false;           // the round wire
    TRoundCandidate Conductor;        // as used, with its deviation
    double InsulatedDiameter = 0;     // d′, m
    double Section = 0;               // П2, m²
    double CurrentDensity = 0;        // J2, A/m²
    int TurnsPerLayer = 0;            // wсл2
    int Layers = 0;                   // nсл2
    double InterlayerVoltage = 0;     // Uмсл = 2·wсл2·uв, V
    int InterlayerSheets = 0;
    double InterlayerInsulation = 0;  // δмсл, m
    double InterlayerOverhang = 0;    // beyond each winding end, m
    int InnerCoilLayers = 0;          // nсл2′
    int OuterCoilLayers = 0;          // nсл2″, 0 for one coil
    int CoilChannels = 0;             // nк
    double RadialSize = 0;            // a2, m
    double InnerDiameter = 0;         // D2′, m
    double OuterDiameter = 0;         // D2″, m
    double MeanDiameter = 0;          // D2ср, m
    double LimbPitch = 0;             // C = D2″ + a22, m
    int CoolingFaces = 1;             // n: 2 with the channel between the coils
    double CoolingSurface = 0;        // П02, m², of all limbs
    double MetalMass = 0;             // Go2, kg, all turns
    double NominalMetalMass = 0;      // Go2н, kg, the turns of the rated tap
    double Height = 0;                // l2, the winding's own height: l1 but for a disc winding, m
    double ScreenThickness = 0;       // δэ, inside a2; stage 6 counts it in the gap, m
    std::optional<TDiscWindingResult> Disc;  // the disc winding, where it is one
    TEddyArrangement Eddy;
    TWindingHeat Heat;
    TChecks Checks;
};

// Steps 3–4: what the round conductor must give. Raises EDesignError as CalcHvWinding does for
// an impossible input.
TRoundWireSearch HvConductorSearch(const THvWindingInput& input);

// True where the round wire is enamelled: as the designer says, or where one wire of the
// enamelled series gives the section.
bool EnamelledWire(const THvWindingInput& input);

// The disc winding's conductors for the input (DiscCandidates), best first.
std::vector<TDiscLayout> HvDiscCandidates(const THvWindingInput& input);

// Raises EDesignError for an input no winding can have, for zero turns or no turn in a layer,
// for a coil split beyond the layers, and, when the input names no conductor, when none fits.
THvWindingResult CalcHvWinding(const THvWindingInput& input);
