#pragma once

// The limits a design is held to, as numbers straight from the stages' inputs and results: no
// text and no allocation, so that a search can hold every candidate to them. Each limit is the
// one its stage checks as failed (TCheckLevel::Failed), with the same bound; DesignLimits.h
// names them and gives their state in a design. The winding rises over the oil (stage 9) are no
// limit by themselves: the rises over the air hold them, and beyond ~25 °C they are advice.

#include <array>
#include <cstdint>
#include <limits>

#include "MagneticSystem.h"
#include "MainDimensions.h"
#include "NoLoad.h"
#include "ShortCircuitLosses.h"
#include "ShortCircuitVoltage.h"
#include "TankThermal.h"

// In the order of the stages that give them.
enum class TLimit : std::uint8_t {
    MeanCurrentDensity,      // Jср ≤ its limit (stage 2)
    ShortCircuitLoss,        // Pk within its tolerance of the guarantee (stage 5)
    LvHeatFlux,              // q1 ≤ its limit
    HvHeatFlux,              // q2
    ShortCircuitVoltage,     // uk within its tolerance (stage 6)
    LvStress,                // σ1 ≤ its limit
    HvStress,                // σ2
    LvShortCircuitHeating,   // θк1 ≤ 250 °C (Cu), 200 °C (Al)
    HvShortCircuitHeating,   // θк2
    CircleFill,              // kкр ≤ the ideal for the steps (stage 7)
    NoLoadLoss,              // Px above the guarantee within its tolerance (stage 8)
    NoLoadCurrent,           // i0
    TotalLoss,               // Px + Pk
    TopOilRise,              // θм.в.в ≤ 60 °C (stage 10)
    LvRiseOverAir,           // θо.в1 ≤ 65 °C
    HvRiseOverAir,           // θо.в2
};
inline constexpr int LimitCount = int(TLimit::HvRiseOverAir) + 1;

// A designed value against its bounds, in the stage's own units (Pa, A/m², W, %, °C). The margin
// is signed: the share of the nearest bound by which the value keeps inside it, negative by
// which it lies outside; NaN where the value is no number, which holds no limit.
struct TLimitMeasure {
    double Designed = 0;
    double Lower = -std::numeric_limits<double>::infinity();  // infinite: no bound on that side
    double Upper = std::numeric_limits<double>::infinity();
    double Margin = std::numeric_limits<double>::infinity();
};

inline bool Holds(const TLimitMeasure& measure)
{
    return measure.Margin >= 0;
}

// By TLimit.
using TLimitMeasures = std::array<TLimitMeasure, LimitCount>;

// Each stage's limits written into their places of `measures`; the others are left as they are.
void MeasureLimits(const TMainDimensionsInput& in, const TMainDimensionsResult& r, TLimitMeasures& measures);
void MeasureLimits(const TShortCircuitLossesInput& in, const TShortCircuitLossesResult& r, TLimitMeasures& measures);
void MeasureLimits(const TShortCircuitVoltageInput& in, const TShortCircuitVoltageResult& r,
                   TLimitMeasures& measures);
void MeasureLimits(const TMagneticSystemInput& in, const TMagneticSystemResult& r, TLimitMeasures& measures);
void MeasureLimits(const TNoLoadInput& in, const TNoLoadResult& r, TLimitMeasures& measures);
void MeasureLimits(const TTankThermalInput& in, const TTankThermalResult& r, TLimitMeasures& measures);

constexpr std::uint32_t LimitBit(TLimit limit)
{
    return std::uint32_t{1} << int(limit);
}
inline constexpr std::uint32_t AllLimits = (std::uint32_t{1} << LimitCount) - 1;

// Whether every limit of a set holds, and the tightest of them.
struct TLimitTally {
    std::uint32_t Failing = 0;  // LimitBit of each limit that does not hold
    double TightestMargin = std::numeric_limits<double>::infinity();  // NaN when a value is no number
    TLimit Tightest = TLimit::MeanCurrentDensity;

    bool AllHold() const { return Failing == 0; }
    int FailingCount() const;
};

// Over the limits of `which` (LimitBit of each), every one by default.
TLimitTally TallyLimits(const TLimitMeasures& measures, std::uint32_t which = AllLimits);
