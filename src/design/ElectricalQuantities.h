#pragma once

// The results of the first stage, in the units of the later stages (V, A, kVA, %);
// 1 = LV, 2 = HV.
struct TElectricalQuantities {
    double PhaseVoltageLV = 0;     // Uф1, V
    double PhaseVoltageHV = 0;     // Uф2, V
    double PhaseCurrentLV = 0;     // Iф1, A
    double PhaseCurrentHV = 0;     // Iф2, A
    double LimbPower = 0;          // S′, kVA
    double PhasePower = 0;         // Sф, kVA
    double ActiveScVoltage = 0;    // ua, %
    double ReactiveScVoltage = 0;  // up, %
};
