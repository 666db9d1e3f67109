#pragma once

#include "Checks.h"

// Stage 9, the windings' temperature rises over the oil: the drop inside each winding and on
// its surface, for the LV winding of rectangular wire and the HV multilayer winding of round
// wire. Lengths in m, heat fluxes in W/m², conductivities in W/(m·°C), temperatures in °C.

struct TWindingThermalInput {
    // LV, rectangular wire
    double LvHeatFlux = 0;          // q1 of stage 5
    double LvInsulation = 0;        // δ, one side of the conductor
    int LvRadialConductors = 1;     // n_rad, side by side across a layer

    // HV, multilayer of round wire
    double HvHeatFlux = 0;          // q2 of stage 5
    double HvWireDiameter = 0;      // d, bare
    double HvInsulatedDiameter = 0; // d′
    double HvInterlayerInsulation = 0;  // δмсл
    int HvCoilLayers = 1;           // layers of the thicker coil
    double HvCurrentDensity = 0;    // J2, A/m²
    double Resistivity = 0.0214e-6; // ρ at 75 °C, Ω·m (T16)

    double InsulationConductivity = 0.17;  // λиз, paper in oil (T25)
    double SurfaceDropFactor = 0.285;      // in θо.м = factor·q^0.6 (T25)
    double MaxRiseOverOil = 25;            // a mean rise above it points at too high q or J
};

struct TLvWindingThermal {
    double ConductorFactor = 1;  // k_N for n_rad conductors side by side
    double InternalDrop = 0;     // θ0,1
    double SurfaceDrop = 0;      // θо.м1
    double MeanRise = 0;         // θо.м.ср1 = θ0,1 + θо.м1
};

struct THvWindingThermal {
    double LossDensity = 0;        // p, W/m³
    double LayerConductivity = 0;  // λ′ of a wire layer
    double MeanConductivity = 0;   // λср across the coil
    double CoilThickness = 0;      // a′ of the thicker coil, m
    double MaxInternalDrop = 0;    // θ0,2
    double MeanInternalDrop = 0;   // θ0ср,2 = (2/3)·θ0,2
    double SurfaceDrop = 0;        // θо.м2
    double MeanRise = 0;           // θо.м.ср2 = θ0ср,2 + θо.м2
};

struct TWindingThermalResult {
    TLvWindingThermal Lv;
    THvWindingThermal Hv;
    TChecks Checks;  // theta1, theta2 (the mean rises over the oil), nrad
};

// Raises EDesignError for an input that no winding can have (a value not positive).
TWindingThermalResult CalcWindingThermal(const TWindingThermalInput& input);
