#include "Transformer.h"

#include "Extended.h"

TTransformerResult CalcTransformer(const TTransformerInput& input, const TNoticeProc& OnNotice)
{
    const Extended S = input.RatedPower;
    const Extended c = input.LimbCount;
    const Extended m = input.PhaseCount;
    const Extended U1 = input.HighVoltage;
    const Extended U2 = input.LowVoltage;
    const Extended Pk = input.ShortCircuitLoss;
    const Extended Uk = input.ShortCircuitVoltage;
    const Extended Sqrt3 = Sqrt(3);

    // Each value is stored the moment it is computed, in this order: the order decides which
    // fault the user sees first.
    TTransformerResult r;
    r.PhasePower = Store(S / m);
    r.LimbPower = Store(S / c);

    if (m.Value() == 3) {
        if (input.Connection == wcDelta) { // the phase current is the line current over √3
            r.PhaseCurrentHV = Store(S / (Sqrt3 * U1) / Sqrt3);
            r.PhaseVoltageHV = input.HighVoltage;
            r.PhaseCurrentLV = Store(S / (Sqrt3 * U2) / Sqrt3);
            r.PhaseVoltageLV = input.LowVoltage;
        } else { // star and zigzag alike
            r.PhaseCurrentHV = Store(S / (Sqrt3 * U1));
            r.PhaseVoltageHV = Store(U1 / Sqrt3);
            r.PhaseCurrentLV = Store(S / (Sqrt3 * U2));
            r.PhaseVoltageLV = Store(U2 / Sqrt3);
        }
        r.PhaseValuesComputed = true;
    } else if (m.Value() == 1) {
        r.PhaseCurrentHV = Store(S / U1);
        r.PhaseCurrentLV = Store(S / U2);
        r.PhaseVoltageHV = input.HighVoltage;
        r.PhaseVoltageLV = input.LowVoltage;
        r.PhaseValuesComputed = true;
        // A single phase has no delta; the values above stand all the same.
        if (input.Connection == wcDelta)
            OnNotice("ВВЕДИТЕ ТИП СОЕДИНЕНИЯ");
    }

    r.ActiveScVoltage = Store(Pk / (S * 10));
    const Extended Ua = r.ActiveScVoltage;
    r.ReactiveScVoltage = Store(Sqrt(Uk * Uk - Ua * Ua));
    return r;
}
