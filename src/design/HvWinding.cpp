#include "HvWinding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "TurnRounding.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int MaxTableSizes = 1000;
constexpr int MaxParallels = 16;

void CheckInput(const THvWindingInput& in)
{
    RequirePositive(in.PhaseVoltage, "фазное напряжение обмотки ВН Uф2");
    RequirePositive(in.PhaseCurrent, "фазный ток обмотки ВН Iф2");
    RequirePositive(in.VoltageRatio, "отношение фазных напряжений Uф2/Uф1");
    RequirePositive(in.RatedPower, "номинальная мощность S");
    RequirePositive(in.LimbCount, "число стержней c");
    RequirePositive(in.MetalDensity, "плотность металла обмоток γ");
    RequireWhole(in.LvTurns, "число витков обмотки НН w1", 1, 1000000);
    RequirePositive(in.TurnVoltage, "напряжение витка uв");
    RequirePositive(in.MeanCurrentDensity, "средняя плотность тока Jср");
    RequirePositive(in.LvCurrentDensity, "плотность тока обмотки НН J1");
    RequirePositive(in.WindingHeight, "высота обмотки l1");
    RequirePositive(in.LvOuterDiameter, "наружный диаметр обмотки НН D1″");
    RequireNonNegative(in.LvHvGap, "промежуток между обмотками НН и ВН a12");
    RequireNonNegative(in.HvHvGap, "расстояние между обмотками ВН соседних стержней a22");
    RequireNonNegative(in.TapRange, "диапазон регулирования");
    RequirePositive(in.TapStep, "ступень регулирования");
    RequireNonNegative(in.WireDiameter, "диаметр провода ВН d");
    if (in.WireDiameter > 0)
        RequireWhole(in.ParallelWires, "число параллельных проводов ВН nв2", 1, 1000);
    RequireNonNegative(in.Insulation, "изоляция провода ВН 2δ");
    RequirePositive(in.SheetThickness, "толщина листа кабельной бумаги");
    RequireWhole(in.InnerCoilLayers, "число слоев внутренней катушки nсл2′", 0, 1000000);
    RequireWhole(in.InterlayerSheets, "число листов междуслойной изоляции", 0, 1000);
    RequireNonNegative(in.CoilChannel, "канал между катушками ВН a22′");
    RequireNonNegative(in.ScreenThickness, "толщина экрана");
    RequireFraction(in.CoolingShare, "доля охлаждаемой поверхности k");
    if (in.Interlayer.empty())
        throw EDesignError("Таблица междуслойной изоляции пуста.");
    // Bounds that keep the lists short and the turn counts in range whatever a file holds.
    RequireWhole(double(in.Diameters.size()), "число диаметров таблицы проводов", 0, MaxTableSizes);
    RequireWhole(double(in.Interlayer.size()), "число строк таблицы междуслойной изоляции", 1, MaxTableSizes);
    RequireWhole(in.MaxParallel, "наибольшее число параллельных проводов ВН", 1, MaxParallels);
    if (!(in.TapRange <= 50) || !(in.TapRange / in.TapStep <= 50))
        throw EDesignError("Регулирование ±" + Shown(in.TapRange) + " % ступенями по " + Shown(in.TapStep) +
                           " %: ожидается диапазон не больше ±50 % и не больше 50 ступеней в каждую сторону.");
}

// 1. From the line voltages, so that a decimal half stays a half.
int NominalTurnsOf(const THvWindingInput& in)
{
    const int turns = NearestTurns(in.LvTurns * in.VoltageRatio);
    if (turns < 1)
        throw EDesignError("Число витков обмотки ВН w2н = w1·Uф2/Uф1 округляется до нуля: проверьте "
                           "номинальные напряжения обмоток.");
    return turns;
}

// 3.–4.
double TargetDensityOf(const THvWindingInput& in)
{
    const double target = 2 * in.MeanCurrentDensity - in.LvCurrentDensity;
    if (!(target > 0))
        throw EDesignError("Плотность тока ВН J2′ = 2·Jср − J1 = " + Shown(target) +
                           " А/м² не положительна: J1 = " + Shown(in.LvCurrentDensity) +
                           " А/м² больше удвоенной Jср; выберите провод НН большего сечения.");
    return target;
}

const TInterlayerRow& InterlayerRowOf(const THvWindingInput& in, double voltage, bool& outside)
{
    for (const TInterlayerRow& row : in.Interlayer)
        if (voltage <= row.UpTo)
            return row;
    outside = true;
    return in.Interlayer.back();
}

TCheck DensityCheck(const THvWindingInput& in, double target, double density)
{
    const double deviation = (density - target) / target;
    const std::string shown = "J2 = " + Shown(density) + " А/м² отличается от J2′ = 2·Jср − J1 = " +
                              Shown(target) + " А/м² на " + PercentText(deviation);
    if (std::abs(deviation) > in.DensityTolerance)
        return {"J2", TCheckLevel::Warning,
                shown + ", больше допуска " + PercentText(in.DensityTolerance) + ": выберите провод " +
                    (deviation > 0 ? "большего" : "меньшего") + " диаметра или другое число параллельных проводов."};
    return {"J2", TCheckLevel::Passed, shown + "."};
}

TCheck InterlayerCheck(double voltage, double limit, bool outside)
{
    const std::string shown = "Uмсл = " + Shown(voltage) + " В";
    if (outside)
        return {"Umsl", TCheckLevel::Warning,
                shown + " выше " + Shown(limit) +
                    " В, предела таблицы междуслойной изоляции: взята ее последняя строка; рекомендуется "
                    "непрерывная катушечная обмотка."};
    return {"Umsl", TCheckLevel::Passed, shown + " не выше " + Shown(limit) + " В."};
}

// T13: outside its normal range a multilayer winding is not what a designer would build.
TCheck TypeCheck(const THvWindingInput& in)
{
    std::string outside;
    const auto add = [&outside](const std::string& reason) { outside += (outside.empty() ? "" : "; ") + reason; };
    if (in.RatedPower > in.MaxPower)
        add("мощность S = " + Shown(in.RatedPower) + " кВА выше " + Shown(in.MaxPower) + " кВА");
    if (in.PhaseCurrent > in.MaxPhaseCurrent)
        add("фазный ток " + Shown(in.PhaseCurrent) + " А выше " + Shown(in.MaxPhaseCurrent) + " А");
    if (in.VoltageClass > in.MaxVoltageClass)
        add("класс напряжения " + Shown(in.VoltageClass) + " кВ выше " + Shown(in.MaxVoltageClass) + " кВ");
    if (!outside.empty())
        return {"winding2", TCheckLevel::Warning,
                "Многослойная цилиндрическая обмотка из круглого провода вне обычной области применения (" +
                    outside + "): рекомендуется непрерывная катушечная обмотка."};
    return {"winding2", TCheckLevel::Passed,
            "Многослойная цилиндрическая обмотка из круглого провода в обычной области применения."};
}

} // namespace

TRoundWireSearch HvConductorSearch(const THvWindingInput& in)
{
    CheckInput(in);
    TRoundWireSearch search;
    search.RequiredSection = in.PhaseCurrent / TargetDensityOf(in);
    search.Diameters = in.Diameters;
    search.MaxParallel = in.MaxParallel;
    search.MinSectionShare = in.MinSectionShare;
    return search;
}

THvWindingResult CalcHvWinding(const THvWindingInput& in)
{
    const TRoundWireSearch search = HvConductorSearch(in);
    THvWindingResult r;

    // 1.
    r.NominalTurns = NominalTurnsOf(in);

    // 2. The tap step in turns, and the turns of every tap, highest first.
    const double stepTurns = in.TapStep * r.NominalTurns / 100;
    r.TapStepTurns = in.TapRounding == TTapRounding::Up ? TurnsUp(stepTurns) : NearestTurns(stepTurns);
    const int steps = TurnsDown(in.TapRange / in.TapStep);
    for (int k = steps; k >= -steps; --k)
        r.Taps.push_back({k * in.TapStep, r.NominalTurns + k * r.TapStepTurns});
    if (r.Taps.back().Turns < 1)
        throw EDesignError("На нижнем ответвлении " + Shown(r.Taps.back().Percent) +
                           " % не остается витков ВН: уменьшите диапазон регулирования.");
    r.Turns = r.Taps.front().Turns;

    // 3.–4.
    r.TargetCurrentDensity = TargetDensityOf(in);
    r.RequiredSection = search.RequiredSection;

    // 5. The designer's conductor, or the first of the candidates.
    if (in.WireDiameter > 0) {
        const double share = in.ParallelWires * Pi * in.WireDiameter * in.WireDiameter / 4 / r.RequiredSection;
        r.Conductor = {in.WireDiameter, in.ParallelWires, share - 1};
    } else {
        const std::vector<TRoundCandidate> candidates = RoundCandidates(search);
        if (candidates.empty())
            throw EDesignError(NoRoundConductorMessage(search));
        r.Conductor = candidates.front();
    }
    const double d = r.Conductor.Diameter;
    const int parallel = r.Conductor.ParallelCount;
    r.RequiredDiameter = std::sqrt(4 * r.RequiredSection / (Pi * parallel));
    r.InsulatedDiameter = d + in.Insulation;

    // 6.
    r.Section = parallel * Pi * d * d / 4;
    r.CurrentDensity = in.PhaseCurrent / r.Section;

    // 7. The parallels lie side by side along the height; one turn less for the helical pitch.
    r.TurnsPerLayer = TurnsDown(in.WindingHeight / (parallel * r.InsulatedDiameter)) - 1;
    if (r.TurnsPerLayer < 1)
        throw EDesignError("В слое обмотки ВН высотой l1 = " + Shown(in.WindingHeight) +
                           " м не помещается ни одного витка провода d′ = " + Shown(r.InsulatedDiameter * 1000) +
                           " мм: выберите провод меньшего диаметра или меньше параллельных проводов.");

    // 8.
    r.Layers = r.Turns / r.TurnsPerLayer + (r.Turns % r.TurnsPerLayer != 0 ? 1 : 0);

    // 9.
    r.InterlayerVoltage = 2.0 * r.TurnsPerLayer * in.TurnVoltage;
    bool outside = false;
    const TInterlayerRow& paper = InterlayerRowOf(in, r.InterlayerVoltage, outside);
    r.InterlayerSheets = in.InterlayerSheets != 0 ? in.InterlayerSheets : paper.Sheets;
    r.InterlayerInsulation = r.InterlayerSheets * in.SheetThickness;
    r.InterlayerOverhang = paper.Overhang;

    // 10. The paper between the coils stays counted, as the worked designs count it.
    r.InnerCoilLayers = in.InnerCoilLayers != 0 ? in.InnerCoilLayers : std::max(1, r.Layers / 3);
    if (r.InnerCoilLayers > r.Layers)
        throw EDesignError("Внутренняя катушка ВН nсл2′ = " + std::to_string(r.InnerCoilLayers) +
                           " слоев больше числа слоев обмотки nсл2 = " + std::to_string(r.Layers) +
                           ": задайте не больше " + std::to_string(r.Layers) + " (все слои — одна катушка).");
    r.OuterCoilLayers = r.Layers - r.InnerCoilLayers;
    r.CoilChannels = r.OuterCoilLayers > 0 ? 1 : 0;
    r.RadialSize = r.InsulatedDiameter * r.Layers + r.InterlayerInsulation * (r.Layers - 1) +
                   in.CoilChannel * r.CoilChannels + in.ScreenThickness;

    // 11.
    r.InnerDiameter = in.LvOuterDiameter + 2 * in.LvHvGap;
    r.OuterDiameter = r.InnerDiameter + 2 * r.RadialSize;
    r.MeanDiameter = (r.InnerDiameter + r.OuterDiameter) / 2;

    // 12.
    r.LimbPitch = r.OuterDiameter + in.HvHvGap;

    // 13. The channel between the coils cools both of its faces as well.
    r.CoolingFaces = r.CoilChannels > 0 ? 2 : 1;
    r.CoolingSurface = in.LimbCount * r.CoolingFaces * in.CoolingShare * Pi *
                       (r.InnerDiameter + r.OuterDiameter) * in.WindingHeight;

    // 14. All turns for the mass; the rated tap's for the losses.
    r.MetalMass = in.LimbCount * in.MetalDensity * Pi * r.MeanDiameter * r.Turns * r.Section;
    r.NominalMetalMass = r.MetalMass * r.NominalTurns / r.Turns;

    r.Checks.push_back(DensityCheck(in, r.TargetCurrentDensity, r.CurrentDensity));
    r.Checks.push_back(InterlayerCheck(r.InterlayerVoltage, in.Interlayer.back().UpTo, outside));
    r.Checks.push_back(TypeCheck(in));
    return r;
}
