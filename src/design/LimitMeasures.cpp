#include "LimitMeasures.h"

#include <bit>
#include <cmath>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

void Set(TLimitMeasures& measures, TLimit limit, const TLimitMeasure& measure)
{
    measures[int(limit)] = measure;
}

// The stages fail a value above its limit; not above it, it holds.
TLimitMeasure AtMost(double value, double limit)
{
    return {value, -Infinity, limit, limit != 0 ? (limit - value) / std::abs(limit) : limit - value};
}

// A guarantee with its tolerance as a share of it, on both sides or above only. The margins are
// taken from the deviation the stage checks, (designed − given)/given, so that the two agree at
// the bound to the last digit: (tolerance − deviation)/(1 + tolerance) is the share of the upper
// bound, (deviation + tolerance)/(1 − tolerance) of the lower one.
TLimitMeasure Guarantee(double designed, double given, double deviation, double tolerance, bool aboveOnly)
{
    TLimitMeasure measure{designed, -Infinity, given * (1 + tolerance), (tolerance - deviation) / (1 + tolerance)};
    if (!aboveOnly && tolerance < 1) {
        measure.Lower = given * (1 - tolerance);
        const double below = (deviation + tolerance) / (1 - tolerance);
        if (!(below >= measure.Margin))
            measure.Margin = below;
    }
    return measure;
}

}  // namespace

void MeasureLimits(const TMainDimensionsInput& in, const TMainDimensionsResult& r, TLimitMeasures& measures)
{
    // The stage checks the limit with the recommended range, and where it has one.
    const bool checked = IsClosed(in.RecommendedCurrentDensity) && in.CurrentDensityLimit > 0;
    Set(measures, TLimit::MeanCurrentDensity,
        checked ? AtMost(r.MeanCurrentDensity, in.CurrentDensityLimit) : TLimitMeasure{r.MeanCurrentDensity});
}

void MeasureLimits(const TShortCircuitLossesInput& in, const TShortCircuitLossesResult& r, TLimitMeasures& measures)
{
    Set(measures, TLimit::ShortCircuitLoss, Guarantee(r.Loss, in.RatedLoss, r.LossDeviation, in.LossTolerance, false));
    Set(measures, TLimit::LvHeatFlux, AtMost(r.Lv.HeatFlux, in.MaxHeatFlux));
    Set(measures, TLimit::HvHeatFlux, AtMost(r.Hv.HeatFlux, in.MaxHeatFlux));
}

void MeasureLimits(const TShortCircuitVoltageInput& in, const TShortCircuitVoltageResult& r,
                   TLimitMeasures& measures)
{
    Set(measures, TLimit::ShortCircuitVoltage,
        Guarantee(r.Voltage, in.RatedVoltage, r.VoltageDeviation, in.VoltageTolerance, false));
    Set(measures, TLimit::LvStress, AtMost(r.Lv.Stress, in.Heating.MaxStress));
    Set(measures, TLimit::HvStress, AtMost(r.Hv.Stress, in.Heating.MaxStress));
    Set(measures, TLimit::LvShortCircuitHeating, AtMost(r.Lv.Temperature, in.Heating.MaxTemperature));
    Set(measures, TLimit::HvShortCircuitHeating, AtMost(r.Hv.Temperature, in.Heating.MaxTemperature));
}

void MeasureLimits(const TMagneticSystemInput& in, const TMagneticSystemResult& r, TLimitMeasures& measures)
{
    Set(measures, TLimit::CircleFill, AtMost(r.FillFactor, in.IdealFill));
}

void MeasureLimits(const TNoLoadInput& in, const TNoLoadResult& r, TLimitMeasures& measures)
{
    Set(measures, TLimit::NoLoadLoss,
        Guarantee(r.Loss, in.RatedNoLoadLoss, r.LossDeviation, in.LossTolerance, true));
    Set(measures, TLimit::NoLoadCurrent,
        Guarantee(r.Current, in.RatedNoLoadCurrent, r.CurrentDeviation, in.CurrentTolerance, true));
    Set(measures, TLimit::TotalLoss,
        Guarantee(r.TotalLoss, in.RatedNoLoadLoss + in.RatedShortCircuitLoss, r.TotalDeviation, in.TotalTolerance,
                  true));
}

void MeasureLimits(const TTankThermalInput& in, const TTankThermalResult& r, TLimitMeasures& measures)
{
    Set(measures, TLimit::TopOilRise, AtMost(r.TopOilRise, in.TopOilRiseLimit));
    Set(measures, TLimit::LvRiseOverAir, AtMost(r.LvRise, in.WindingRiseLimit));
    Set(measures, TLimit::HvRiseOverAir, AtMost(r.HvRise, in.WindingRiseLimit));
}

int TLimitTally::FailingCount() const
{
    return std::popcount(Failing);
}

TLimitTally TallyLimits(const TLimitMeasures& measures, std::uint32_t which)
{
    TLimitTally tally;
    for (int i = 0; i < LimitCount; ++i) {
        if (!(which & LimitBit(TLimit(i))))
            continue;
        const double margin = measures[i].Margin;
        if (!Holds(measures[i]))
            tally.Failing |= LimitBit(TLimit(i));
        // A value that is no number is the tightest of all, and stays so.
        if (!std::isnan(tally.TightestMargin) && (std::isnan(margin) || margin < tally.TightestMargin)) {
            tally.TightestMargin = margin;
            tally.Tightest = TLimit(i);
        }
    }
    return tally;
}
