#pragma once

#include <algorithm>
#include <vector>

#include "Checks.h"
#include "WindingConductors.h"
#include "WindingDuty.h"
#include "WindingForms.h"

// The multilayer cylindrical winding of round wire, for either winding: paper-insulated wire,
// or enamelled wire for the small currents below 1.18 mm. The turns and the section it must
// give come from the winding's stage; here the wire, the layers, their paper, the coils and
// the build. Lengths in m, sections in m², current densities in A/m².

// A round wire of a series with its insulated diameter: d + 2δ for paper, the enamel's
// maximum overall diameter for enamelled wire.
struct TRoundWire {
    double Diameter = 0;           // d
    double InsulatedDiameter = 0;  // d′
};

// A row of the interlayer insulation table, by the voltage between two adjacent layers.
struct TInterlayerRow {
    double UpTo = 0;      // Uмсл, V, the row's upper bound
    int Sheets = 0;       // sheets of cable paper
    double Overhang = 0;  // beyond each winding end, m
};

// One coil, two coils with an axial channel between them, or two from four layers on.
enum class TCoilSplit { ByLayers, One, Two };

struct TRoundLayerInput : TWindingDuty {
    bool SetsHeight = false;      // LV: the winding's own height l1 follows from its turns per layer
    double HeightAllowance = 0;   // Δl, added to the LV's height, m

    std::vector<TRoundWire> Wires;  // the series, ascending
    int MaxParallel = 3;            // nв tried for the candidates
    double MinSectionShare = 0.97;  // the default wire gives at least this share of П′
    double WireDiameter = 0;        // the designer's d; 0: the first candidate
    int ParallelWires = 1;          // nв, with a chosen d
    double InsulatedDiameter = 0;   // d′ of a chosen d that the series does not hold

    double SheetThickness = 0.00012;         // one sheet of cable paper, m
    std::vector<TInterlayerRow> Interlayer;  // ascending
    int InterlayerSheets = 0;       // the designer's count of sheets; 0: by the table from Uмсл
    TCoilSplit Coils = TCoilSplit::ByLayers;
    int InnerCoilLayers = 0;        // nвн; 0: max(1, floor(nсл/3))
    double CoilChannel = 0.005;     // a′к, the axial channel between the coils, m
    double ScreenThickness = 0;     // δэ, under the inner layer, m
    double DensityTolerance = 0.10; // |J − J′|/J′
    int MaxLayers = 20;             // more layers: a warning
};

struct TRoundLayerResult {
    TRoundCandidate Conductor;        // as used, with its deviation
    double InsulatedDiameter = 0;     // d′, m
    double Section = 0;               // П, m²
    double CurrentDensity = 0;        // J, A/m²
    int TurnsPerLayer = 0;            // wсл
    double Height = 0;                // the winding's height: l1 (LV: from wсл), m
    int Layers = 0;                   // nсл
    double InterlayerVoltage = 0;     // Uмсл = 2·wсл·uв, V
    bool InterlayerAboveTable = false;
    int InterlayerSheets = 0;
    double InterlayerInsulation = 0;  // δмсл, m
    double InterlayerOverhang = 0;    // beyond each winding end, m
    int InnerCoilLayers = 0;          // of the inner coil
    int OuterCoilLayers = 0;          // 0 for one coil
    int CoilChannels = 0;             // nк
    double RadialSize = 0;            // a, channel and screen included, m
    double InnerDiameter = 0;         // D′, m
    double OuterDiameter = 0;         // D″, m
    double MeanDiameter = 0;          // Dср, m
    int CoolingFaces = 1;             // 1 + nк
    double CoolingSurface = 0;        // П0, m², of all limbs
    double MetalMass = 0;             // G, kg, all turns
    double NominalMetalMass = 0;      // Gн, kg, the turns of the rated tap
    TEddyArrangement Eddy;
    TWindingHeat Heat;
    TChecks Checks;                   // J, Uмсл, layers
};

// How a round-wire layer winding lies in the leakage field and gives up its heat, from its wire
// and layers: for the type's own result, and for an HV stage's result of an older file that
// kept only these.
template <class TResult>
void SetRoundLayerHandOver(TResult& r)
{
    const double d = r.Conductor.Diameter;
    r.Eddy = {true, d, d, r.Conductor.ParallelCount * r.TurnsPerLayer, r.Layers};
    r.Heat.Form = THeatForm::RoundLayer;
    r.Heat.Insulation = (r.InsulatedDiameter - d) / 2;
    r.Heat.WireDiameter = d;
    r.Heat.InsulatedDiameter = r.InsulatedDiameter;
    r.Heat.InterlayerInsulation = r.InterlayerInsulation;
    r.Heat.CoilLayers = std::max(r.InnerCoilLayers, r.OuterCoilLayers);
    r.Heat.CurrentDensity = r.CurrentDensity;
}

// The candidates: for each nв, fewer first, the smallest d with at least MinSectionShare of
// the section and the next ones up to 1/0.9 of it.
TRoundWireSearch RoundLayerSearch(const TRoundLayerInput& input);

// Raises EDesignError for an input no winding can have, for no turn in a layer, for a coil
// split beyond the layers, and, when the input names no wire, when none of the series fits.
// `winding` names it in the messages («НН», «ВН»).
TRoundLayerResult CalcRoundLayerWinding(const TRoundLayerInput& input, const char* winding);
