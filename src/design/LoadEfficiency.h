#pragma once

#include <array>

// The efficiency and the voltage change over the load, from the no-load and short-circuit
// losses and the short-circuit voltage's components. The load is a share β of the rating;
// the losses at β are Px + β²·Pк.

struct TLoadEfficiencyInput {
    double RatedPower = 0;       // S, kVA
    double NoLoadLoss = 0;       // Px, W
    double ShortCircuitLoss = 0; // Pк, W
    double ActiveVoltage = 0;    // ua, %
    double ReactiveVoltage = 0;  // up, %
};

inline constexpr std::array<double, 5> LoadShares{0.25, 0.5, 0.75, 1.0, 1.25};
inline constexpr std::array<double, 2> LoadPowerFactors{1.0, 0.8};

struct TLoadEfficiency {
    // η by load share (LoadShares) and power factor (LoadPowerFactors).
    std::array<std::array<double, LoadPowerFactors.size()>, LoadShares.size()> Efficiency{};
    double BestLoad = 0;  // βmax = √(Px/Pк): the losses that vary with the load equal those that do not
    std::array<double, LoadPowerFactors.size()> BestEfficiency{};  // η at βmax
    std::array<double, LoadPowerFactors.size()> VoltageChange{};   // Δu at the rated load, %, lagging load
};

// η = 1 − (Px + β²·Pк)/(β·S·cos φ + Px + β²·Pк).
double Efficiency(const TLoadEfficiencyInput& in, double load, double powerFactor);

// Δu = β·(ua·cos φ + up·sin φ) + β²·(ua·sin φ − up·cos φ)²/200, in %; the second term is the
// curvature of the voltage triangle.
double VoltageChange(const TLoadEfficiencyInput& in, double load, double powerFactor);

TLoadEfficiency LoadEfficiency(const TLoadEfficiencyInput& in);
