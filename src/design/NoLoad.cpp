#include "NoLoad.h"

#include <algorithm>
#include <cmath>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"

namespace {

void CheckInput(const TNoLoadInput& in)
{
    RequirePositive(in.RatedPower, "номинальная мощность S");
    RequirePositive(in.RatedNoLoadLoss, "заданные потери холостого хода Pх");
    RequirePositive(in.RatedNoLoadCurrent, "заданный ток холостого хода i0");
    RequirePositive(in.RatedShortCircuitLoss, "заданные потери короткого замыкания Pк");
    RequirePositive(in.ShortCircuitLoss, "потери короткого замыкания Pк");
    RequireFraction(in.PowerFactor, "коэффициент мощности нагрузки cos φ");
    const TCoreMasses& core = in.Core;
    RequirePositive(core.LimbMass, "масса стержней Gс");
    RequirePositive(core.YokeMass, "масса ярм Gя");
    RequirePositive(core.CornerMass, "масса угла Gу");
    RequirePositive(core.LimbSection, "активное сечение стержня Пс");
    RequirePositive(core.YokeSection, "активное сечение ярма Пя");
    RequirePositive(core.ObliqueSection, "площадь косого стыка Пкос");
    const TNoLoadSpecific& s = in.Specific;
    for (double value : {s.LimbLoss, s.YokeLoss, s.LimbPower, s.YokePower})
        RequirePositive(value, "удельные потери и намагничивающая мощность стали");
    for (double value : {s.ObliqueJointLoss, s.LimbJointLoss, s.YokeJointLoss, s.ObliqueJointPower,
                         s.LimbJointPower, s.YokeJointPower})
        RequireNonNegative(value, "удельные потери и намагничивающая мощность стыков");
    const TNoLoadCoefficients& k = in.Coefficients;
    for (double value : {k.Cutting, k.Burrs, k.YokeShape, k.Pressing, k.Restacking, k.Corners, k.CuttingQ,
                         k.BurrsQ, k.YokeShapeQ, k.PressingQ, k.RestackingQ, k.CornersQ, k.PlateWidthQ})
        RequirePositive(value, "поправочные коэффициенты потерь и намагничивающей мощности");
    for (double value : {k.ObliqueJoints, k.StraightLimbJoints, k.StraightYokeJoints})
        RequireNonNegative(value, "число стыков");
}

// A guarantee over the design's tolerance fails; over the standard's as well, the message says so.
struct TGuarantee {
    const char* Key;
    const char* What;  // "Pх = 742.32 Вт отличается от заданных 740 Вт на 0.31 %"
    double Value;
    double Given;
    const char* Unit;
    double Deviation;
    double Tolerance;
    double Limit;
    const char* Remedy;
};

std::string Against(const TGuarantee& g)
{
    return std::string(g.What) + " = " + Shown(g.Value) + " " + g.Unit + " отличается от заданных " + Shown(g.Given) +
           " " + g.Unit + " на " + PercentText(g.Deviation);
}

TCheck GuaranteeCheck(const TGuarantee& g)
{
    if (g.Deviation > g.Tolerance)
        return {g.Key, TCheckLevel::Failed, [g] {
                    return Against(g) +
                           (g.Deviation > g.Limit ? ", больше допуска ГОСТ 11677 +" + PercentText(g.Limit)
                                                  : ", больше допуска +" + PercentText(g.Tolerance)) +
                           ": " + g.Remedy;
                }};
    return {g.Key, TCheckLevel::Passed, [g] { return Against(g) + ", в допуске +" + PercentText(g.Tolerance) + "."; }};
}

} // namespace

TNoLoadResult CalcNoLoad(const TNoLoadInput& in)
{
    CheckInput(in);
    TNoLoadResult r;
    // 1.–2.
    const TNoLoadPower power = NoLoadPower(in.Specific, in.Coefficients, in.Core);
    r.Loss = power.Loss;
    r.MagnetisingPower = power.Power;
    if (r.MagnetisingPower < r.Loss)
        throw EDesignError("Намагничивающая мощность Qх = " + Shown(r.MagnetisingPower) +
                           " ВА меньше потерь Pх = " + Shown(r.Loss) +
                           " Вт: проверьте удельные данные стали и поправочные коэффициенты.");
    r.LossDeviation = r.Loss / in.RatedNoLoadLoss - 1;
    // 3.
    r.Current = r.MagnetisingPower / (10 * in.RatedPower);
    r.ActiveCurrent = r.Loss / (10 * in.RatedPower);
    r.ReactiveCurrent = std::sqrt(r.Current * r.Current - r.ActiveCurrent * r.ActiveCurrent);
    r.CurrentDeviation = r.Current / in.RatedNoLoadCurrent - 1;
    // 4.
    r.TotalLoss = r.Loss + in.ShortCircuitLoss;
    r.Efficiency = 1 - r.TotalLoss / (in.RatedPower * 1e3 * in.PowerFactor + r.TotalLoss);
    // 5.
    r.TotalDeviation = r.TotalLoss / (in.RatedNoLoadLoss + in.RatedShortCircuitLoss) - 1;

    r.Checks.push_back(GuaranteeCheck(
        {"Px", "Pх", r.Loss, in.RatedNoLoadLoss, "Вт", r.LossDeviation,
         in.LossTolerance, in.LossLimit,
         "уменьшите индукцию Bс на втором этапе или возьмите сталь лучшей марки."}));
    r.Checks.push_back(GuaranteeCheck(
        {"i0", "i0", r.Current, in.RatedNoLoadCurrent, "%", r.CurrentDeviation,
         in.CurrentTolerance, in.CurrentLimit,
         "уменьшите индукцию Bс на втором этапе, возьмите сталь лучшей марки или больше косых стыков."}));
    r.Checks.push_back(GuaranteeCheck(
        {"Psum", "Pх + Pк", r.TotalLoss, in.RatedNoLoadLoss + in.RatedShortCircuitLoss, "Вт", r.TotalDeviation,
         in.TotalTolerance, in.TotalLimit,
         "уменьшите плотность тока обмоток на третьем и четвертом этапах или индукцию Bс на втором этапе."}));
    return r;
}

TNoLoadChart NoLoadAgainstInduction(const TNoLoadInput& input, const TSteelData& steel, double limbInduction,
                                    double yokeInduction, TRange range, int points)
{
    RequirePositive(limbInduction, "индукция в стержне Bс");
    RequirePositive(yokeInduction, "индукция в ярме Bя");
    const double low = std::isnan(range.Min) ? limbInduction - 0.1 : range.Min;
    const double high = std::isnan(range.Max) ? limbInduction + 0.1 : range.Max;
    TNoLoadChart chart;
    chart.Range = {low, high};
    // The designer's values at the design's point stand; the rows give how they change with B.
    const TNoLoadSpecific rows = SpecificNoLoadAt(steel, limbInduction, yokeInduction);
    const TNoLoadSpecific& own = input.Specific;
    const auto scale = [](double value, double designers, double row) { return row > 0 ? value * designers / row : designers; };
    const auto at = [&](double b) {
        const double yoke = yokeInduction * b / limbInduction;
        TNoLoadSpecific s = SpecificNoLoadAt(steel, b, yoke);
        s = {scale(s.LimbLoss, own.LimbLoss, rows.LimbLoss),
             scale(s.YokeLoss, own.YokeLoss, rows.YokeLoss),
             scale(s.ObliqueJointLoss, own.ObliqueJointLoss, rows.ObliqueJointLoss),
             scale(s.LimbJointLoss, own.LimbJointLoss, rows.LimbJointLoss),
             scale(s.YokeJointLoss, own.YokeJointLoss, rows.YokeJointLoss),
             scale(s.LimbPower, own.LimbPower, rows.LimbPower),
             scale(s.YokePower, own.YokePower, rows.YokePower),
             scale(s.ObliqueJointPower, own.ObliqueJointPower, rows.ObliqueJointPower),
             scale(s.LimbJointPower, own.LimbJointPower, rows.LimbJointPower),
             scale(s.YokeJointPower, own.YokeJointPower, rows.YokeJointPower)};
        const TNoLoadPower p = NoLoadPower(s, input.Coefficients, input.Core);
        return TNoLoadChartPoint{b, p.Loss, p.Power / (10 * input.RatedPower)};
    };
    const int count = std::max(points, 2);
    chart.Points.reserve(count);
    for (int i = 0; i < count; ++i)
        chart.Points.push_back(at(low + (high - low) * i / (count - 1)));
    chart.Design = at(limbInduction);
    return chart;
}
