#pragma once

#include <vector>

#include "Checks.h"
#include "windings/WindingForms.h"

// Stage 9, the windings' temperature rises over the oil: the drop inside each winding and on
// its surface, by the way its heat leaves it (a layer winding of rectangular or of round wire,
// or discs and passes washed by radial channels). Lengths in m, heat fluxes in W/m²,
// conductivities in W/(m·°C), temperatures in °C.

// A point of the surface-drop coefficient k3 of a disc winding against hк/a.
struct TChannelFactor {
    double Ratio = 0;   // hк/a
    double Factor = 1;  // k3
};

struct TWindingThermalInput {
    double LvHeatFlux = 0;          // q1 of stage 5
    TWindingHeat Lv;                // of stage 3
    double HvHeatFlux = 0;          // q2 of stage 5
    TWindingHeat Hv{THeatForm::RoundLayer};  // of stage 4
    double Resistivity = 0.0214e-6; // ρ at 75 °C, Ω·m (T16)

    double InsulationConductivity = 0.17;  // λиз, paper in oil (T25)
    double SurfaceDropFactor = 0.285;      // in θо.м = factor·q^0.6 of a layer winding (T25)
    // Disc and helical windings: θо.м = k1·k2·k3·factor·q^0.6, k3 by hк/a (WT4, ascending).
    double DiscSurfaceDropFactor = 0.35;
    double OilFlowFactor = 1.0;            // k1, natural oil
    double InnerWindingFactor = 1.1;       // k2
    std::vector<TChannelFactor> ChannelFactors{{0.07, 1.10}, {0.10, 1.00}, {0.14, 0.90}, {0.16, 0.85}, {0.20, 0.80}};
    double MaxRiseOverOil = 25;            // a mean rise above it points at too high q or J
};

struct TWindingHeatResult {
    double ConductorFactor = 1;    // k_N for N conductors side by side (layer) or stacked (disc)
    double LossDensity = 0;        // p, W/m³, of a round-wire coil
    double LayerConductivity = 0;  // λ′ of a wire layer
    double MeanConductivity = 0;   // λср across the coil
    double CoilThickness = 0;      // a′ of the thicker coil, m
    double InternalDrop = 0;       // θ0, the hottest conductor over the surface
    double MeanInternalDrop = 0;   // θ0ср: (2/3)·θ0 across a round-wire coil, else θ0
    double ChannelFactor = 1;      // k3 of a disc winding
    double SurfaceDrop = 0;        // θо.м
    double MeanRise = 0;           // θо.м.ср = θ0ср + θо.м
};

struct TWindingThermalResult {
    TWindingHeatResult Lv;
    TWindingHeatResult Hv;
    TChecks Checks;  // theta1, theta2 (the mean rises over the oil), nrad
};

// Raises EDesignError for an input that no winding can have (a value not positive).
TWindingThermalResult CalcWindingThermal(const TWindingThermalInput& input);
