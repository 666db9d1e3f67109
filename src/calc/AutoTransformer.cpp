#include "AutoTransformer.h"

#include "Extended.h"

TAutoTransformerOutput CalcAutoTransformer(const TAutoTransformerInput& input)
{
    TAutoTransformerOutput out;
    const long double phases = input.PhaseCount.Value();
    if (phases == 3 && input.Connection != wcStar) {
        out.Outcome = aoStarOnly;
        return out;
    }
    if (phases != 3 && phases != 1) {
        out.Outcome = aoOtherPhaseCount;
        return out;
    }

    const Extended S = input.ThroughPower;
    const Extended c = input.LimbCount;
    const Extended Ul = input.LineVoltage;
    const Extended UlPrime = input.LineVoltagePrime;
    const Extended Sqrt3 = Sqrt(3);
    // Uл is where the power enters and Uл' where it leaves, whichever side is higher.
    const bool stepUp = input.Direction == vdStepUp;
    const Extended Uhi = stepUp ? UlPrime : Ul;
    const Extended Ulo = stepUp ? Ul : UlPrime;

    TAutoTransformerResult& r = out.Result;
    if (phases == 3) {
        const auto currents = [&] {
            r.CurrentI2 = Store(S / (Sqrt3 * Uhi));
            const Extended lowSideCurrent = S / (Sqrt3 * Ulo);
            r.CurrentI1 = Store(lowSideCurrent - S / (Sqrt3 * Uhi));
        };
        const auto voltages = [&] {
            r.VoltageU1 = Store(Ulo / Sqrt3);
            r.VoltageU2 = Store((Uhi - Ulo) / Sqrt3);
        };
        // The order decides which fault the user sees first.
        if (stepUp) {
            currents();
            voltages();
        } else {
            voltages();
            currents();
        }
    } else {
        r.CurrentI2 = Store(S / Uhi);
        const Extended lowSideCurrent = S / Ulo;
        r.CurrentI1 = Store(lowSideCurrent - S / Uhi);
        r.VoltageU1 = Store(Ulo);
        r.VoltageU2 = Store(Uhi - Ulo);
    }
    out.CoRatio = Store((Uhi - Ulo) / Uhi);
    r.PhaseVoltageUf = Store(Ul / Sqrt3);
    r.PhaseVoltageUf2 = Store(UlPrime / Sqrt3);

    r.TypePower = Store(S * Extended(out.CoRatio));
    r.LimbPower = Store(Extended(r.TypePower) / c);
    out.Outcome = aoComputed;
    return out;
}
