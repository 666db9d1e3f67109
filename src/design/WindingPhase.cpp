#include "WindingPhase.h"

#include <cmath>

namespace {

bool ThreePhaseDelta(const TRating& r, TConnection connection)
{
    return r.PhaseCount == 3 && connection == TConnection::Delta;
}

// Line voltage in kV, S in kVA: Uф = U/√3 and Iф = S/(√3·U) for star and zigzag, Uф = U and
// Iф = S/(3·U) for delta; one phase: Uф = U, Iф = S/U.
TWindingPhase PhaseOf(const TRating& r, double lineVoltage, TConnection connection)
{
    const double sqrt3 = std::sqrt(3.0);
    if (r.PhaseCount != 3)
        return {1000 * lineVoltage, r.RatedPower / lineVoltage};
    if (connection == TConnection::Delta)
        return {1000 * lineVoltage, r.RatedPower / (sqrt3 * lineVoltage) / sqrt3};
    return {1000 * lineVoltage / sqrt3, r.RatedPower / (sqrt3 * lineVoltage)};
}

} // namespace

TWindingPhase LvPhaseOf(const TRating& rating)
{
    return PhaseOf(rating, rating.LowVoltage, rating.ConnectionLV);
}

TWindingPhase HvPhaseOf(const TRating& rating)
{
    return PhaseOf(rating, rating.HighVoltage, rating.ConnectionHV);
}

double PhaseVoltageRatio(const TRating& rating)
{
    const double ratio = rating.HighVoltage / rating.LowVoltage;
    const bool deltaHV = ThreePhaseDelta(rating, rating.ConnectionHV);
    const bool deltaLV = ThreePhaseDelta(rating, rating.ConnectionLV);
    if (deltaHV == deltaLV)
        return ratio;
    return deltaHV ? ratio * std::sqrt(3.0) : ratio / std::sqrt(3.0);
}
