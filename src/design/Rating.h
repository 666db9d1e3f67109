#pragma once

#include <string>

// What is being designed. The stages cover the two-winding transformer only.
enum class TDesignKind { Transformer, AutoTransformer };

enum class TConnection { Star, Zigzag, Delta };
enum class TMetal { Copper, Aluminium };

// The rating data of a design: what the first stage asks for, and what the later stages need
// and ask for where they first use it. Units as the electrical quantities window has them.
struct TRating {
    double PhaseCount = 3;            // m
    double LimbCount = 3;             // c
    double RatedPower = 0;            // S, kVA
    double HighVoltage = 0;           // U_HV, line voltage, kV
    double LowVoltage = 0;            // U_LV, line voltage, kV
    double ShortCircuitLoss = 0;      // Pk, W
    double ShortCircuitVoltage = 0;   // uk, %
    double Frequency = 50;            // f, Hz
    double NoLoadLoss = 0;            // Px, W; 0 until entered
    double NoLoadCurrent = 0;         // i0, %; 0 until entered
    TConnection ConnectionHV = TConnection::Star;
    TConnection ConnectionLV = TConnection::Star;
    TMetal Metal = TMetal::Copper;
    std::string SteelGrade = "3404";  // a key of the steel data sets
    double TapRange = 5;              // ± %, the outermost tap
    double TapStep = 2.5;             // %
    double VoltageClassHV = 0;        // kV; 0: the class that the line voltage falls in
    double VoltageClassLV = 0;        // kV; 0: the class that the line voltage falls in

    bool operator==(const TRating&) const = default;
};
