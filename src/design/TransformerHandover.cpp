#include "TransformerHandover.h"

#include "Design.h"

namespace {

double Number(const TReal48& value)
{
    return double(value.Value());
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
        e.PhaseVoltageLV = 1000 * Number(result.PhaseVoltageLV);
        e.PhaseVoltageHV = 1000 * Number(result.PhaseVoltageHV);
        e.PhaseCurrentLV = Number(result.PhaseCurrentLV);
        e.PhaseCurrentHV = Number(result.PhaseCurrentHV);
    }
    e.LimbPower = Number(result.LimbPower);
    e.PhasePower = Number(result.PhasePower);
    e.ActiveScVoltage = Number(result.ActiveScVoltage);
    e.ReactiveScVoltage = Number(result.ReactiveScVoltage);
    SetElectricalQuantities(design, rating, ConnectionOf(input.Connection), e);
}
