#pragma once

#include <string>

// What a winding's stage hands to the winding type it is built as: the current and turns it
// carries, the section it must give, where it sits and what it is made of. Every type's input
// begins with it; the LV's and the HV's stages fill it alike. Lengths in m, sections in m².
struct TWindingDuty {
    double PhaseCurrent = 0;     // Iф, A
    int Turns = 0;               // w, at the highest tap
    int NominalTurns = 0;        // wн
    double TurnVoltage = 0;      // uв, V
    double RequiredSection = 0;  // П′ = Iф/J′, m²
    double ReferenceHeight = 0;  // the height the winding fills: l of stage 2 (LV) or l1 (HV), m
    double InnerDiameter = 0;    // D′, m
    double LimbCount = 3;        // c
    double MetalDensity = 8900;  // γ, kg/m³
    double CoolingShare = 0.75;  // k, the share of the surface not covered by spacers
};

// The guards of the duty, the same whatever the type: each raises EDesignError naming the
// quantity; `winding` names the winding («НН», «ВН»).
void CheckDuty(const TWindingDuty& duty, const std::string& winding);

// A type's own choices with the stage's duty in them.
template <class TTypeInput>
TTypeInput WithDuty(TTypeInput input, const TWindingDuty& duty)
{
    static_cast<TWindingDuty&>(input) = duty;
    return input;
}
