#include "MagneticSystem.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"
#include "fields/Quantity.h"

namespace {

constexpr double Sqrt2 = std::numbers::sqrt2;

void CheckInput(const TMagneticSystemInput& in)
{
    RequirePositive(in.LimbDiameter, "диаметр стержня dн");
    RequirePositive(in.TurnVoltage, "напряжение витка uв");
    RequirePositive(in.Frequency, "частота f");
    RequireFraction(in.StackingFactor, "коэффициент заполнения сталью kз");
    RequirePositive(in.WindingHeight, "высота обмоток l1");
    RequireNonNegative(in.WindingToYoke, "расстояние от обмоток до ярма l0");
    RequirePositive(in.LimbPitch, "расстояние между осями стержней C");
    RequirePositive(in.Limbs, "число стержней c");
    RequirePositive(in.PlateGrid, "шаг ширины пластин Δ");
    RequirePositive(in.SteelDensity, "плотность стали γст");
    if (in.WidthRatios.empty())
        throw EDesignError("Нет ни одной ступени сечения стержня.");
    for (double ratio : in.WidthRatios)
        RequireFraction(ratio, "отношение ширины пластины к диаметру стержня");
    RequireWhole(in.MergedYokePacks, "число объединенных пакетов ярма", 0, int(in.WidthRatios.size()) - 1);
}

// The yoke no more saturated than the limb: its section at least the limb's.
TCheck YokeInductionCheck(double yoke, double limb)
{
    const auto shown = [yoke] { return "Bя = " + Shown(yoke) + " Тл"; };
    if (yoke > limb * (1 + 1e-12))
        return {"By", TCheckLevel::Warning, [shown, limb] {
                    return shown() + " выше индукции в стержне Bс = " + Shown(limb) +
                           " Тл: сечение ярма меньше сечения стержня; объедините последние пакеты ярма.";
                }};
    return {"By", TCheckLevel::Passed,
            [shown, limb] { return shown() + " не выше индукции в стержне Bс = " + Shown(limb) + " Тл."; }};
}

// Bс against T6: the induction follows the turns and the limb's section.
TCheck LimbInductionCheck(const TMagneticSystemInput& in, double induction)
{
    const TRange range = in.LimbInductionRange;
    const auto shown = [induction] { return "Bс = " + Shown(induction) + " Тл"; };
    if (induction > range.Max)
        return {"Bc", TCheckLevel::Warning, [shown, range] {
                    return shown() + " выше рекомендуемых " + Shown(range.Max) +
                           " Тл: растут потери и ток холостого хода; увеличьте диаметр стержня dн на втором этапе "
                           "или число витков обмоток.";
                }};
    if (induction < range.Min)
        return {"Bc", TCheckLevel::Warning, [shown, range] {
                    return shown() + " ниже рекомендуемых " + Shown(range.Min) +
                           " Тл: сталь использована не полностью; уменьшите диаметр стержня dн на втором этапе "
                           "или число витков обмоток.";
                }};
    return {"Bc", TCheckLevel::Passed, [shown] { return shown() + " в рекомендуемых пределах."; }};
}

// A stepped section fuller than the ideal one of as many steps cannot be: the widths are wrong.
TCheck FillCheck(const TMagneticSystemInput& in, double fill)
{
    const auto shown = [fill] { return "kкр = " + Shown(fill); };
    if (fill > in.IdealFill)
        return {"kkr", TCheckLevel::Failed, [shown, ideal = in.IdealFill, steps = in.WidthRatios.size()] {
                    return shown() + " больше идеального " + Shown(ideal) + " для " + std::to_string(steps) +
                           " ступеней: проверьте ширины пластин и число ступеней.";
                }};
    return {"kkr", TCheckLevel::Passed,
            [shown, ideal = in.IdealFill] { return shown() + " не больше идеального " + Shown(ideal) + "."; }};
}

} // namespace

std::vector<TCorePack> LimbPacks(double diameter, std::span<const double> widthRatios, double grid)
{
    std::vector<TCorePack> packs;
    packs.reserve(widthRatios.size());
    const double radius = diameter / 2;
    double previousWidth = diameter;
    double previousHalfHeight = 0;
    for (double ratio : widthRatios) {
        // A half rounds up; the tiny allowance keeps a product like 0.5·0.165 from falling below it.
        const double width = std::floor(ratio * diameter / grid + 0.5 + 1e-9) * grid;
        // A width that does not fall below the one before would make a pack of no thickness:
        // merged with its neighbour.
        if (width <= 0 || width >= previousWidth)
            continue;
        const double halfHeight = std::sqrt(radius * radius - width * width / 4);
        packs.push_back({width, 2 * (halfHeight - previousHalfHeight), halfHeight});
        previousWidth = width;
        previousHalfHeight = halfHeight;
    }
    if (packs.empty())
        throw EDesignError("Ни одна ширина пластины не укладывается в круг диаметра " + Shown(diameter) +
                           " м на сетке " + ShownIn(Units::Millimetre, grid) +
                           ": уменьшите шаг ширины пластин или число ступеней.");
    return packs;
}

TMagneticSystemResult CalcMagneticSystem(const TMagneticSystemInput& in)
{
    CheckInput(in);
    TMagneticSystemResult r;
    const double kz = in.StackingFactor;
    const double gamma = in.SteelDensity;
    const double c = in.Limbs;
    // 1.
    r.Packs = LimbPacks(in.LimbDiameter, in.WidthRatios, in.PlateGrid);
    const int packs = int(r.Packs.size());
    if (in.MergedYokePacks >= packs)
        throw EDesignError("Объединить " + std::to_string(in.MergedYokePacks) + " последних пакетов ярма нельзя: у стержня " +
                           std::to_string(packs) + " пакетов; задайте не больше " + std::to_string(packs - 1) + ".");
    // The yoke repeats the limb's packs but its last ones, which take the width of the pack
    // before them: over limb pack i lies a yoke pack as high as that width.
    const int firstMerged = packs - in.MergedYokePacks;
    const double mergedWidth = in.MergedYokePacks > 0 ? r.Packs[firstMerged - 1].Width : 0;
    for (int i = 0; i < packs; ++i) {
        const TCorePack& pack = r.Packs[i];
        const double yokeHeight = i < firstMerged ? pack.Width : mergedWidth;
        r.SteppedArea += pack.Width * pack.Thickness;
        r.YokeSteppedArea += yokeHeight * pack.Thickness;
        // 4.
        r.CornerVolume += pack.Width * yokeHeight * pack.Thickness;
    }
    r.FillFactor = r.SteppedArea / (Pi * in.LimbDiameter * in.LimbDiameter / 4);
    // 2.
    r.LimbSection = kz * r.SteppedArea;
    r.YokeSection = kz * r.YokeSteppedArea;
    r.YokeRatio = r.YokeSection / r.LimbSection;
    r.ObliqueSection = Sqrt2 * r.LimbSection;
    // 3.
    r.LimbLength = in.WindingHeight + 2 * in.WindingToYoke;
    r.LimbPitch = in.LimbPitch;
    // 4.
    r.YokeWidth = r.Packs.front().Width;
    r.CornerMass = kz * gamma * r.CornerVolume;
    // 5.
    r.YokeStraightMass = 2 * (c - 1) * in.LimbPitch * r.YokeSection * gamma;
    r.YokeMass = r.YokeStraightMass + 2 * r.CornerMass;
    // 6.
    r.LimbWindowMass = c * r.LimbSection * r.LimbLength * gamma;
    r.LimbJointMass = c * (r.LimbSection * r.YokeWidth * gamma - r.CornerMass);
    r.LimbMass = r.LimbWindowMass + r.LimbJointMass;
    // 7.
    r.SteelMass = r.LimbMass + r.YokeMass;
    // 8.
    r.LimbInduction = in.TurnVoltage / (4.44 * in.Frequency * r.LimbSection);
    r.YokeInduction = in.TurnVoltage / (4.44 * in.Frequency * r.YokeSection);
    r.ObliqueInduction = r.LimbInduction / Sqrt2;

    r.Checks.push_back(LimbInductionCheck(in, r.LimbInduction));
    r.Checks.push_back(FillCheck(in, r.FillFactor));
    r.Checks.push_back(YokeInductionCheck(r.YokeInduction, r.LimbInduction));
    return r;
}
