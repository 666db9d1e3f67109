#pragma once

#include <vector>

#include "Checks.h"
#include "Rating.h"
#include "TableValue.h"

// Stage 2, the main dimensions: limb diameter, winding height and the mean diameter of the
// channel between the windings, with the limb section, the voltage per turn and the mean
// current density. Lengths in m, inductions in T, powers in kVA, losses in W.
struct TMainDimensionsInput {
    double RatedPower = 0;           // S, kVA
    double LimbCount = 3;            // c
    double LimbPower = 0;            // S′, kVA
    double ActiveScVoltage = 0;      // ua, %
    double ReactiveScVoltage = 0;    // up, %
    double ShortCircuitLoss = 0;     // Pk, W
    double Frequency = 50;           // f, Hz
    TMetal Metal = TMetal::Copper;

    double TestVoltageLV = 0;        // Uисп1, kV
    double TestVoltageHV = 0;        // Uисп2, kV
    double LimbToLvGap = 0;          // a01, m
    double LvHvGap = 0;              // a12, m
    double LvHvCylinder = 0;         // δ12, m
    double WindingToYoke = 0;        // l0, m
    double HvHvGap = 0;              // a22, m

    double LimbInduction = 1.6;      // Bс, T
    double StackingFactor = 0.97;    // kз
    double CircleFillFactor = 0.918; // kкр
    double ChannelCoefficient = 0;   // k of (a1 + a2)/3 = k·⁴√S′·10⁻²
    double RogowskiCoefficient = 0.95; // kр, preliminary
    double Beta = 2.0;               // β = π·d12/l
    double DiameterRatio = 1.36;     // a = d12/d
    double HvWidthRatio = 0.45;      // b = 2·a2/d
    double BasicLossShare = 0.95;    // kд
    std::vector<double> DiameterSeries;  // T9, m, ascending
    double ChosenDiameter = 0;       // dн, m; 0 takes the nearest of the series

    TRange RecommendedBeta;          // T5
    TRange RecommendedCurrentDensity;  // T12, A/m²
    double CurrentDensityLimit = 0;  // A/m², above it the winding overheats
};

// A normalised diameter the designer may pick, with the β it gives.
struct TDiameterCandidate {
    double Diameter = 0;  // dн, m
    double Beta = 0;      // βн = (dн/A)⁴
};

struct TMainDimensionsResult {
    double CoreFactor = 0;            // kc = kкр·kз
    double ReducedChannelWidth = 0;   // (a1 + a2)/3, m
    double ReducedGap = 0;            // ap, m
    double DiameterConstant = 0;      // A, m
    double BetaRoot = 0;              // x = β^(1/4)
    double Diameter = 0;              // d, m
    double NormalisedDiameter = 0;    // dн, m
    double NormalisedBeta = 0;        // βн
    double ChannelDiameter = 0;       // d12, m
    double WindingHeight = 0;         // l, m
    double LimbSection = 0;           // Пс, m²
    double TurnVoltage = 0;           // uв, V
    double MeanCurrentDensity = 0;    // Jср, A/m²
    double LimbPitch = 0;             // C, m (estimate)
    std::vector<TDiameterCandidate> Candidates;  // every dн of the series
    TChecks Checks;
};

// Step 9: Jср = kJ·kд·Pk·uв/(S·d12), A/m², with kJ of the winding metal.
double MeanCurrentDensity(const TMainDimensionsInput& input, double turnVoltage, double channelDiameter);

// Raises EDesignError for an input no transformer can have (a non-positive power, induction,
// factor or voltage; a chosen diameter that is not positive).
TMainDimensionsResult CalcMainDimensions(const TMainDimensionsInput& input);
