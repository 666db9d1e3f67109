#include "TransformerHandover.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Design.h"

namespace {

// The shortest decimal that is stored as the same 6-byte real: what the user typed ("0,4"),
// not the 40-bit binary neighbour of it (0.40000000000009095); kilo- scales it exactly.
double Number(const TReal48& value, bool kilo = false)
{
    char text[48];
    for (int digits = 1; digits < 21; ++digits) {
        std::snprintf(text, sizeof text, "%.*Le", digits - 1, value.Value());
        if (TReal48::Round(std::strtold(text, nullptr)) == value)
            break;
    }
    if (kilo) {
        char* exponent = std::strchr(text, 'e');
        std::snprintf(exponent, text + sizeof text - exponent, "e%d", std::atoi(exponent + 1) + 3);
    }
    return std::strtod(text, nullptr);
}

TConnection ConnectionOf(TWindingConnection connection)
{
    switch (connection) {
    case wcZigzag:
        return TConnection::Zigzag;
    case wcDelta:
        return TConnection::Delta;
    case wcStar:
        break;
    }
    return TConnection::Star;
}

} // namespace

void HandOverTransformer(TDesign& design, const TTransformerInput& input,
                         const TTransformerResult& result)
{
    TRating rating;
    rating.PhaseCount = Number(input.PhaseCount);
    rating.LimbCount = Number(input.LimbCount);
    rating.RatedPower = Number(input.RatedPower);
    rating.HighVoltage = Number(input.HighVoltage);
    rating.LowVoltage = Number(input.LowVoltage);
    rating.ShortCircuitLoss = Number(input.ShortCircuitLoss);
    rating.ShortCircuitVoltage = Number(input.ShortCircuitVoltage);

    // The phase values are left at zero when the first stage did not compute them, which
    // the later stages take as not ready.
    TElectricalQuantities e;
    if (result.PhaseValuesComputed) {
        e.PhaseVoltageLV = Number(result.PhaseVoltageLV, true);
        e.PhaseVoltageHV = Number(result.PhaseVoltageHV, true);
        e.PhaseCurrentLV = Number(result.PhaseCurrentLV);
        e.PhaseCurrentHV = Number(result.PhaseCurrentHV);
    }
    e.LimbPower = Number(result.LimbPower);
    e.PhasePower = Number(result.PhasePower);
    e.ActiveScVoltage = Number(result.ActiveScVoltage);
    e.ReactiveScVoltage = Number(result.ReactiveScVoltage);
    SetElectricalQuantities(design, rating, ConnectionOf(input.Connection), e);
}
