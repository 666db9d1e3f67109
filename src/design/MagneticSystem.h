#pragma once

#include <span>
#include <vector>

#include "Checks.h"
#include "TableValue.h"

// Stage 7, the plane three-limb magnetic system: the stepped limb section, whose packs the
// yokes repeat (the last of them merged into the one before, where the designer says), the
// active sections, the corners, the limb length and pitch, the masses of
// the steel and the actual inductions. Lengths in m, sections in m², volumes in m³, masses in kg.

// One pack of plates, widest first.
struct TCorePack {
    double Width = 0;       // aᵢ, on the plate grid, m
    double Thickness = 0;   // bᵢ, both halves, m
    double HalfHeight = 0;  // hᵢ, from the section's middle to the pack's outer face, m
};

struct TMagneticSystemInput {
    double LimbDiameter = 0;     // dн, m
    double TurnVoltage = 0;      // uв, final, V
    double Frequency = 50;       // f, Hz
    double StackingFactor = 0.97;  // kз
    double WindingHeight = 0;    // l1, m
    double WindingToYoke = 0;    // l0, to each yoke, m
    double LimbPitch = 0;        // C, m
    int Limbs = 3;               // c
    std::vector<double> WidthRatios;  // aᵢ/dн, widest first, one per step (T8)
    double PlateGrid = 0.005;    // Δ, m
    int MergedYokePacks = 0;     // the yoke's last packs cut to the width of the one before them
    double SteelDensity = 7650;  // γст, kg/m³

    double IdealFill = 1;        // kкр of the ideal section of as many steps (T8)
    TRange LimbInductionRange;   // Bс (T6), T
};

struct TMagneticSystemResult {
    std::vector<TCorePack> Packs;
    double SteppedArea = 0;      // Пф, m²
    double FillFactor = 0;       // kкр = Пф/(π·dн²/4)
    double LimbSection = 0;      // Пс = kз·Пф, m²
    double YokeSteppedArea = 0;  // Пф,я, m²
    double YokeSection = 0;      // Пя = kз·Пф,я, m²
    double YokeRatio = 1;        // kя = Пя/Пс
    double ObliqueSection = 0;   // Пкос = √2·Пс, m²
    double CornerVolume = 0;     // Vу, m³
    double LimbLength = 0;       // lс = l1 + 2·l0, m
    double LimbPitch = 0;        // C, m
    double YokeWidth = 0;        // a1я, the widest yoke plate, m
    double CornerMass = 0;       // Gу, kg
    double YokeStraightMass = 0; // Gя′, kg
    double YokeMass = 0;         // Gя = Gя′ + 2·Gу, kg
    double LimbWindowMass = 0;   // Gс′, kg
    double LimbJointMass = 0;    // Gс″, the limbs' parts inside the yokes' height, kg
    double LimbMass = 0;         // Gс, kg
    double SteelMass = 0;        // Gст, kg
    double LimbInduction = 0;    // Bс, T
    double YokeInduction = 0;    // Bя, T
    double ObliqueInduction = 0; // Bкос = Bс/√2, T
    TChecks Checks;
};

// Step 1: the packs of a circle of diameter d with the plate widths ratioᵢ·d rounded to the
// grid (a half up); a width that does not fall below the one before, or not below d, is merged
// with its neighbour. Raises EDesignError when no pack is left.
std::vector<TCorePack> LimbPacks(double diameter, std::span<const double> widthRatios, double grid);

// Raises EDesignError for an input that no core can have (a value not positive, no steps).
TMagneticSystemResult CalcMagneticSystem(const TMagneticSystemInput& input);
