#pragma once

#include "Real48.h"

// The three selections of the electrical quantities window, each one radio-button group.
enum TTransformerKind : int { tkTransformer, tkAutoTransformer };
enum TWindingConnection : int { wcStar, wcZigzag, wcDelta };
enum TVoltageDirection : int { vdStepUp, vdStepDown };

// Powers in kVA, voltages in kV, losses in W, short-circuit voltages in %. Phase and limb
// counts are numbers like the others: 3,5 phases is a valid input.
struct TTransformerInput {
    TReal48 PhaseCount;           // m
    TReal48 LimbCount;            // c
    TReal48 RatedPower;           // S
    TReal48 ShortCircuitLoss;     // Pk
    TReal48 ShortCircuitVoltage;  // Uk
    TReal48 HighVoltage;          // U1, line voltage of the HV winding
    TReal48 LowVoltage;           // U2, line voltage of the LV winding
    TWindingConnection Connection = wcStar;
};

struct TTransformerResult {
    TReal48 PhaseVoltageLV;     // Uф1, kV
    TReal48 PhaseVoltageHV;     // Uф2, kV
    TReal48 PhaseCurrentLV;     // Iф1, A
    TReal48 PhaseCurrentHV;     // Iф2, A
    TReal48 LimbPower;          // S', kVA
    TReal48 PhasePower;         // Sф, kVA
    TReal48 ActiveScVoltage;    // Ua, %
    TReal48 ReactiveScVoltage;  // Up, %
    // False when the phase count is neither 1 nor 3: the four phase values above are then
    // not computed.
    bool PhaseValuesComputed = false;
};

struct TAutoTransformerInput {
    TReal48 PhaseCount;                  // m
    TReal48 LimbCount;                   // c
    TReal48 ThroughPower;                // Sпрох
    TReal48 LineVoltage;                 // Uл, the side at which the power enters
    TReal48 LineVoltagePrime;            // Uл', the side at which it leaves
    TReal48 NetworkShortCircuitVoltage;  // Uкс; read and checked, used by no result
    TWindingConnection Connection = wcStar;
    TVoltageDirection Direction = vdStepUp;
};

struct TAutoTransformerResult {
    TReal48 TypePower;        // Sтип, kVA
    TReal48 VoltageU1;        // common part of the winding, kV
    TReal48 VoltageU2;        // series part, kV
    TReal48 CurrentI1;        // common part, A
    TReal48 CurrentI2;        // series part, A
    TReal48 PhaseVoltageUf;   // Uф, the Uл side, kV
    TReal48 PhaseVoltageUf2;  // U"ф, the Uл' side, kV
    TReal48 LimbPower;        // S', winding on one limb, kVA
};
