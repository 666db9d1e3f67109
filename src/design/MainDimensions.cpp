#include "MainDimensions.h"

#include <cmath>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"
#include "fields/Quantity.h"

namespace {

void CheckInput(const TMainDimensionsInput& in)
{
    RequirePositive(in.RatedPower, "номинальная мощность S");
    RequirePositive(in.LimbPower, "мощность на стержень S′");
    RequirePositive(in.ReactiveScVoltage, "реактивная составляющая напряжения КЗ up");
    RequirePositive(in.ShortCircuitLoss, "потери короткого замыкания Pк");
    RequirePositive(in.Frequency, "частота f");
    RequirePositive(in.TestVoltageLV, "испытательное напряжение НН Uисп1");
    RequirePositive(in.TestVoltageHV, "испытательное напряжение ВН Uисп2");
    RequirePositive(in.LimbToLvGap, "расстояние от стержня до обмотки НН a01");
    RequirePositive(in.LvHvGap, "изоляционный промежуток между обмотками НН и ВН a12");
    RequirePositive(in.LvHvCylinder, "толщина изоляционного цилиндра δ12");
    RequirePositive(in.WindingToYoke, "расстояние от обмотки до ярма l0");
    RequirePositive(in.HvHvGap, "расстояние между обмотками ВН соседних стержней a22");
    RequirePositive(in.LimbInduction, "индукция в стержне Bс");
    RequireFraction(in.StackingFactor, "коэффициент заполнения сталью kз");
    RequireFraction(in.CircleFillFactor, "коэффициент заполнения круга kкр");
    RequirePositive(in.ChannelCoefficient, "коэффициент k ширины канала рассеяния");
    RequireFraction(in.RogowskiCoefficient, "коэффициент Роговского kр");
    RequirePositive(in.Beta, "отношение β");
    RequirePositive(in.DiameterRatio, "отношение a = d12/d");
    RequirePositive(in.HvWidthRatio, "отношение b = 2·a2/d");
    RequireFraction(in.BasicLossShare, "доля основных потерь kд");
    if (in.ChosenDiameter != 0)
        RequirePositive(in.ChosenDiameter, "нормализованный диаметр dн");
    else if (in.DiameterSeries.empty())
        throw EDesignError("Нормализованный ряд диаметров пуст: введите диаметр dн.");
}

// The nearest diameter of the series; of two equally near, the larger.
double NearestOf(const std::vector<double>& series, double d)
{
    double nearest = series.front();
    for (double candidate : series)
        if (std::abs(candidate - d) <= std::abs(nearest - d))
            nearest = candidate;
    return nearest;
}

std::string RangeText(const TRange& range)
{
    return Shown(range.Min) + "–" + Shown(range.Max);
}

TCheck BetaCheck(double beta, const TRange& range)
{
    const auto shown = [beta] { return "βн = " + Shown(beta); };
    if (beta < range.Min)
        return {"beta", TCheckLevel::Warning, [shown, range] {
                    return shown() + " ниже рекомендуемого диапазона " + RangeText(range) +
                           ": выберите больший нормализованный диаметр dн.";
                }};
    if (beta > range.Max)
        return {"beta", TCheckLevel::Warning, [shown, range] {
                    return shown() + " выше рекомендуемого диапазона " + RangeText(range) +
                           ": выберите меньший нормализованный диаметр dн.";
                }};
    return {"beta", TCheckLevel::Passed,
            [shown, range] { return shown() + " в рекомендуемом диапазоне " + RangeText(range) + "."; }};
}

TCheck CurrentDensityCheck(double j, const TRange& range, double limit)
{
    const auto shown = [j] { return "Jср = " + ShownIn(Units::CurrentDensity, j); };
    // The range as the designer reads it, in A/mm².
    const auto inRange = [range] {
        const double scale = Units::CurrentDensity.Scale;
        return RangeText(TRange{range.Min * scale, range.Max * scale}) + " " + Units::CurrentDensity.Shown;
    };
    if (limit > 0 && j > limit)
        return {"Jav", TCheckLevel::Failed, [shown, limit] {
                    return shown() + " выше предела " + ShownIn(Units::CurrentDensity, limit) +
                           ": обмотки перегреются; уменьшите dн или индукцию Bс либо увеличьте a.";
                }};
    if (j > range.Max)
        return {"Jav", TCheckLevel::Warning, [shown, inRange] {
                    return shown() + " выше рекомендуемого диапазона " + inRange() +
                           ": уменьшите dн или индукцию Bс либо увеличьте a.";
                }};
    if (j < range.Min)
        return {"Jav", TCheckLevel::Warning, [shown, inRange] {
                    return shown() + " ниже рекомендуемого диапазона " + inRange() +
                           ": увеличьте dн или индукцию Bс либо уменьшите a.";
                }};
    return {"Jav", TCheckLevel::Passed,
            [shown, inRange] { return shown() + " в рекомендуемом диапазоне " + inRange() + "."; }};
}

} // namespace

double MeanCurrentDensity(const TMainDimensionsInput& in, double turnVoltage, double channelDiameter)
{
    const double kJ = in.Metal == TMetal::Copper ? 0.746e4 : 0.463e4;
    return kJ * in.BasicLossShare * in.ShortCircuitLoss * turnVoltage /
           (in.RatedPower * channelDiameter);
}

TMainDimensionsResult CalcMainDimensions(const TMainDimensionsInput& in)
{
    CheckInput(in);
    TMainDimensionsResult r;

    // 1. The reduced width of the leakage channel, S′ in kVA.
    r.ReducedChannelWidth = in.ChannelCoefficient * std::pow(in.LimbPower, 0.25) * 1e-2;
    r.ReducedGap = in.LvHvGap + r.ReducedChannelWidth;

    // 2.
    r.CoreFactor = in.CircleFillFactor * in.StackingFactor;

    // 3.
    const double kc = r.CoreFactor;
    const double Bc = in.LimbInduction;
    r.DiameterConstant =
        0.507 * std::pow(in.LimbPower * r.ReducedGap * in.RogowskiCoefficient /
                             (in.Frequency * in.ReactiveScVoltage * Bc * Bc * kc * kc),
                         0.25);

    // 4.
    r.BetaRoot = std::pow(in.Beta, 0.25);
    r.Diameter = r.DiameterConstant * r.BetaRoot;

    // 5. Once dн is chosen, the β that led to it no longer matters: βн = (dн/A)⁴.
    r.NormalisedDiameter = in.ChosenDiameter != 0 ? in.ChosenDiameter : NearestOf(in.DiameterSeries, r.Diameter);
    r.NormalisedBeta = std::pow(r.NormalisedDiameter / r.DiameterConstant, 4);
    for (double d : in.DiameterSeries)
        r.Candidates.push_back({d, std::pow(d / r.DiameterConstant, 4)});

    // 6.
    r.ChannelDiameter = in.DiameterRatio * r.NormalisedDiameter;
    r.WindingHeight = Pi * r.ChannelDiameter / r.NormalisedBeta;

    // 7. Preliminary; the magnetic system's packs replace it.
    r.LimbSection = kc * Pi * r.NormalisedDiameter * r.NormalisedDiameter / 4;

    // 8. 4.44 as the method prints it, not √2·π.
    r.TurnVoltage = 4.44 * in.Frequency * Bc * r.LimbSection;

    // 9.
    r.MeanCurrentDensity = MeanCurrentDensity(in, r.TurnVoltage, r.ChannelDiameter);

    // 10.
    r.LimbPitch = r.ChannelDiameter + in.LvHvGap + in.HvWidthRatio * r.NormalisedDiameter + in.HvHvGap;

    if (IsClosed(in.RecommendedBeta))
        r.Checks.push_back(BetaCheck(r.NormalisedBeta, in.RecommendedBeta));
    if (IsClosed(in.RecommendedCurrentDensity))
        r.Checks.push_back(CurrentDensityCheck(r.MeanCurrentDensity, in.RecommendedCurrentDensity,
                                               in.CurrentDensityLimit));
    return r;
}
