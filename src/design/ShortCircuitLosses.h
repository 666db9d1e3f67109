#pragma once

#include "Checks.h"
#include "Rating.h"

// Stage 5, the short-circuit losses: the basic losses of both windings, their additional
// (eddy) losses, the losses in the leads and in the tank and structure, their sum Pk against
// the rating's, and the heat flux on the windings' cooled surfaces. Lengths in m, sections in
// m², current densities in A/m², masses in kg, losses in W.

// One winding as the losses see it. The eddy factor kд = 1 + K·βд²·a⁴·n² takes the bare
// conductor's radial size a (a rectangular wire's thickness, a round wire's diameter) and its
// axial size (the width b, or the diameter).
struct TWindingLossInput {
    double CurrentDensity = 0;   // J, A/m²
    double MetalMass = 0;        // Go1, or Go2н at the nominal tap, kg
    double Section = 0;          // П, of one turn, m²
    double RadialSize = 0;       // a or d, bare, m
    double AxialSize = 0;        // b or d, bare, m
    int AxialConductors = 0;     // m: conductors along the height (n_ax·wсл1, nв2·wсл2)
    int RadialConductors = 0;    // n: conductors across the radial build (nсл1·n_rad, nсл2)
    double EddyConstant = 0;     // K (T17), by metal and conductor shape
    double LeadLengthFactor = 0; // lотв/l1 (T18): 7.5 for a star, 14 for a delta
    double CoolingSurface = 0;   // П0, m², of all limbs
};

struct TShortCircuitLossesInput {
    double RatedPower = 0;         // S, kVA
    double RatedLoss = 0;          // Pk of the rating, W
    double WindingHeight = 0;      // l1, m
    double LossConstant = 2.4e-12; // kP = ρ/γ in P = kP·J²·G (T16)
    double MetalDensity = 8900;    // γ, kg/m³ (T16)
    double FieldCoefficient = 0.95; // kр in βд
    double TankLossFactor = 0.015; // kб in Pб = 10·kб·S (T19)
    TWindingLossInput Lv;          // 1
    TWindingLossInput Hv;          // 2

    double LossTolerance = 0.05;   // |Pk − Pk,given|/Pk,given (T31, half the standard's)
    double LossLimit = 0.10;       // the standard's own tolerance above Pk,given (T31)
    double MaxEddyFactor = 1.10;   // kд above it: the conductor is too thick radially
    double MaxHeatFlux = 1400;     // q, W/m² (T25)
};

struct TWindingLosses {
    double BasicLoss = 0;    // Pосн, W
    double FieldFill = 0;    // βд
    double EddyFactor = 0;   // kд, the additional-loss factor (kддоб)
    double LeadLength = 0;   // lотв, m
    double LeadMass = 0;     // Gотв, kg
    double LeadLoss = 0;     // Pотв, W
    double HeatFlux = 0;     // q = Pосн·kд/П0, W/m²
};

struct TShortCircuitLossesResult {
    TWindingLosses Lv;
    TWindingLosses Hv;
    double TankLoss = 0;       // Pб, W
    double Loss = 0;           // Pk, W
    double LossDeviation = 0;  // (Pk − Pk,given)/Pk,given
    TChecks Checks;
};

// Raises EDesignError for an input that no design can have (a value not positive, counts
// below one).
TShortCircuitLossesResult CalcShortCircuitLosses(const TShortCircuitLossesInput& input);
