#pragma once

#include <array>

#include "Checks.h"
#include "Rating.h"

// Stage 6, the short-circuit voltage and the short circuit itself: ua and up from the final
// geometry, uk against the rating's, the steady and peak short-circuit currents, the radial and
// axial forces, the hoop stresses, and each winding's temperature after the short circuit.
// Lengths in m, sections in m², current densities in A/m², forces in N, stresses in Pa.

// One winding as the short circuit sees it.
struct TWindingShortCircuitInput {
    double PhaseCurrent = 0;    // Iф, A
    int Turns = 0;              // w1, or w2н at the nominal tap
    double Section = 0;         // П, of one turn, m²
    double CurrentDensity = 0;  // J, A/m²
};

// The winding metal in a short circuit, by metal (T24): its heating and its limits.
struct TShortCircuitHeating {
    double IecConstant = 106000;  // in θк = θн + 2·(θн + T)/(K/(Jк²·tк) − 1), Jк in A/mm²
    double IecBase = 235;         // T, °C
    double TextbookConstant = 12.5;  // in θк,уч = 670·tк/(K·(uk/J)² − tк) + θн, J in A/mm²
    double MaxTemperature = 250;  // °C
    double MaxStress = 60e6;      // hoop stress, Pa
};

struct TShortCircuitVoltageInput {
    double RatedPower = 0;        // S, kVA
    double LimbPower = 0;         // S′, kVA
    double Frequency = 50;        // f, Hz
    double TurnVoltage = 0;       // uв, final, V
    double RatedVoltage = 0;      // uk of the rating, %
    double Loss = 0;              // Pk of stage 5, W
    double WindingHeight = 0;     // l1, m
    double LvRadialSize = 0;      // a1, m
    double HvRadialSize = 0;      // a2, m, a screen under its inner layer included
    double HvScreen = 0;          // δэ of that screen, m: it carries no current, so it counts in the gap
    double LvHvGap = 0;           // a12, m
    double LvOuterDiameter = 0;   // D1″, m
    TWindingShortCircuitInput Lv; // 1
    TWindingShortCircuitInput Hv; // 2

    double TapZoneFactor = 1;     // kq ≥ 1 on up, for tap zones off the winding's middle
    double NetworkPower = 0;      // Sк, kVA; 0 for an infinite network
    double Duration = 4;          // tк, s
    double InitialTemperature = 90;  // θн, °C
    TShortCircuitHeating Heating;
    double VoltageTolerance = 0.05;  // |uk − uk,given|/uk,given (T31, half the standard's)
    double VoltageLimit = 0.10;      // the standard's own tolerance (T31)
};

struct TWindingShortCircuit {
    double SteadyCurrent = 0;       // Iк.у, A
    double PeakCurrent = 0;         // iк.max, A
    double Stress = 0;              // σ, Pa: compressive in the LV winding, tensile in the HV
    double ShortCircuitDensity = 0; // Jк = J·100/uk, A/m²
    double Temperature = 0;         // θк by IEC 60076-5, °C: the one checked
    double TextbookTemperature = 0; // θк,уч, °C, for comparison with course work
};

struct TShortCircuitVoltageResult {
    double ActiveVoltage = 0;        // ua, %
    double GapDiameter = 0;          // d12 = D1″ + a12, m
    double Beta = 0;                 // β = π·d12/l1
    double ReducedChannel = 0;       // ap = a12 + δэ + (a1 + a2 − δэ)/3, m
    double RogowskiParameter = 0;    // σR = (a12 + a1 + a2)/(π·l1)
    double RogowskiCoefficient = 0;  // kр
    double ReactiveVoltage = 0;      // up, %
    double Voltage = 0;              // uk, %
    double VoltageDeviation = 0;     // (uk − uk,given)/uk,given
    double PeakFactor = 0;           // kм
    TWindingShortCircuit Lv;
    TWindingShortCircuit Hv;
    double RadialForce = 0;          // Fр, N
    double AxialForce = 0;           // Fос′, N
    TChecks Checks;
};

// Raises EDesignError for an input that no design can have, and for a short circuit that the
// winding's metal cannot carry for tк at all (the adiabatic heating has no end).
TShortCircuitVoltageResult CalcShortCircuitVoltage(const TShortCircuitVoltageInput& input);

// The leakage field across the windings at the peak short-circuit current, for a chart: it
// rises through the LV winding, stays across the gap and falls through the HV winding. The
// method gives no distribution along the height, only its mean (kр).
struct TFieldPoint {
    double Position = 0;   // from the LV winding's inner face outwards, m
    double Induction = 0;  // T
};
std::array<TFieldPoint, 4> LeakageFieldProfile(const TShortCircuitVoltageInput& input,
                                               const TShortCircuitVoltageResult& result);
