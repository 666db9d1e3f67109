#pragma once

#include <span>
#include <vector>

#include "MainDimensions.h"
#include "SteelData.h"

// The economic choice of β (method 2.B): masses, cost, no-load estimate and current density of
// the active part over a list of β. The winding-metal mass uses Go = C1/x² with
// C1 = K0·S·a²/(kc²·Bс²·ua·kд·A²), kд in the denominator as the derivation gives it.
struct TBetaSweepInput {
    TMainDimensionsInput Dimensions;
    double YokeSectionRatio = 1.0;   // kя = Пя/Пс
    double MetalCostRatio = 2.0;     // Kос, cost of winding metal per kg relative to steel
    TSteelData Steel;                // specific data and coefficients of the no-load formulas
};

struct TBetaSweepPoint {
    double Beta = 0;                 // β
    double Diameter = 0;             // d = A·x, m
    double LimbMass = 0;             // Gс, kg
    double CornerMass = 0;           // Gу, kg (one corner)
    double YokeMass = 0;             // Gя, kg
    double SteelMass = 0;            // Gст = Gс + Gя, kg
    double MetalMass = 0;            // Go, kg
    double RelativeCost = 0;         // Cа.ч = Kос·Go + Gст
    double NoLoadLoss = 0;           // Px, W
    double MagnetisingPower = 0;     // Qx, VA
    double NoLoadCurrent = 0;        // i0, %
    double MeanCurrentDensity = 0;   // Jср, A/m²
};

// One point per β, in the order given.
std::vector<TBetaSweepPoint> SweepBeta(const TBetaSweepInput& input, std::span<const double> betas);

// The β values that course projects tabulate.
std::span<const double> StandardBetas();
