#include "HvWinding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"
#include "TurnRounding.h"
#include "WindingBuild.h"
#include "windings/UsualRange.h"
#include "fields/Quantity.h"

namespace {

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
    RequireWhole(double(in.Diameters.size()), "число диаметров таблицы проводов", 0, MaxListSize);
    RequireWhole(double(in.Interlayer.size()), "число строк таблицы междуслойной изоляции", 1, MaxListSize);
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
        throw EDesignError("Плотность тока ВН J2′ = 2·Jср − J1 = " + ShownIn(Units::CurrentDensity, target) +
                           " не положительна: J1 = " + ShownIn(Units::CurrentDensity, in.LvCurrentDensity) +
                           " больше удвоенной Jср; выберите провод НН большего сечения.");
    return target;
}

// T13: outside its normal range a winding type is not what a designer would build.
constexpr TUsualRange RoundLayerRange{"Многослойная цилиндрическая обмотка из круглого провода",
                                      "непрерывная катушечная обмотка",
                                      {{"мощность S =", "кВА"}, {"фазный ток", "А"}, {"класс напряжения", "кВ"}}};

// A disc winding below its range: small currents wind as round wire.
constexpr TUsualRange DiscRange{"Непрерывная катушечная обмотка",
                                "многослойная цилиндрическая обмотка из круглого провода",
                                {{"мощность S =", "кВА", true}, {"фазный ток", "А", true}}};

TCheck TypeCheck(const THvWindingInput& in)
{
    if (in.Kind == TWindingKind::Disc)
        return UsualRangeCheck("winding2", DiscRange,
                               {{in.RatedPower, in.Disc.MinPower}, {in.PhaseCurrent, in.Disc.MinPhaseCurrent}});
    return UsualRangeCheck("winding2", RoundLayerRange,
                           {{in.RatedPower, in.MaxPower},
                            {in.PhaseCurrent, in.MaxPhaseCurrent},
                            {in.VoltageClass, in.MaxVoltageClass}});
}

// 2. The tap step in turns, and the turns of every tap, highest first.
void TapsOf(const THvWindingInput& in, THvWindingResult& r)
{
    const double stepTurns = in.TapStep * r.NominalTurns / 100;
    r.TapStepTurns = in.TapRounding == TTapRounding::Up ? TurnsUp(stepTurns) : NearestTurns(stepTurns);
    const int steps = TurnsDown(in.TapRange / in.TapStep);
    r.Taps.clear();
    for (int k = steps; k >= -steps; --k)
        r.Taps.push_back({k * in.TapStep, r.NominalTurns + k * r.TapStepTurns});
    if (r.Taps.back().Turns < 1)
        throw EDesignError("На нижнем ответвлении " + Shown(r.Taps.back().Percent) +
                           " % не остается витков ВН: уменьшите диапазон регулирования.");
    r.Turns = r.Taps.front().Turns;
}

// One enamelled wire of the series gives the section: enamelled, else paper-insulated.
bool EnamelledOf(const THvWindingInput& in, double required)
{
    if (in.WireKind != TRoundWireKind::ByCurrent)
        return in.WireKind == TRoundWireKind::Enamel;
    if (in.EnamelWires.empty())
        return false;
    const double d = in.EnamelWires.back().Diameter;
    return in.MinSectionShare * required <= Pi * d * d / 4 * (1 + 1e-9);
}

TWindingDuty DutyOf(const THvWindingInput& in, int turns, int nominal, double required)
{
    return {.PhaseCurrent = in.PhaseCurrent,
            .Turns = turns,
            .NominalTurns = nominal,
            .TurnVoltage = in.TurnVoltage,
            .RequiredSection = required,
            .ReferenceHeight = in.WindingHeight,
            .InnerDiameter = in.LvOuterDiameter + 2 * in.LvHvGap,
            .LimbCount = in.LimbCount,
            .MetalDensity = in.MetalDensity,
            .CoolingShare = in.CoolingShare};
}

TRoundLayerInput RoundLayerInputOf(const THvWindingInput& in, int turns, int nominal, double required)
{
    TRoundLayerInput layer = WithDuty(TRoundLayerInput{}, DutyOf(in, turns, nominal, required));
    if (EnamelledOf(in, required))
        layer.Wires = in.EnamelWires;
    else
        for (const double d : in.Diameters)
            layer.Wires.push_back({d, d + in.Insulation});
    layer.MaxParallel = in.MaxParallel;
    layer.MinSectionShare = in.MinSectionShare;
    layer.WireDiameter = in.WireDiameter;
    layer.ParallelWires = in.ParallelWires;
    layer.InsulatedDiameter = in.WireDiameter + in.Insulation;
    layer.SheetThickness = in.SheetThickness;
    layer.Interlayer = in.Interlayer;
    layer.InterlayerSheets = in.InterlayerSheets;
    layer.Coils = in.Coils;
    layer.InnerCoilLayers = in.InnerCoilLayers;
    layer.CoilChannel = in.CoilChannel;
    layer.ScreenThickness = in.ScreenThickness;
    layer.DensityTolerance = in.DensityTolerance;
    return layer;
}

TDiscWindingInput DiscInputOf(const THvWindingInput& in, int turns, int nominal, double required)
{
    TDiscWindingInput disc = WithDuty(in.Disc, DutyOf(in, turns, nominal, required));
    // Without taps the break is an ordinary channel.
    if (in.TapRange == 0)
        disc.BreakChannel = disc.Channel;
    return disc;
}

void KeepRoundLayer(THvWindingResult& r, const TRoundLayerResult& layer)
{
    r.Conductor = layer.Conductor;
    r.InsulatedDiameter = layer.InsulatedDiameter;
    r.TurnsPerLayer = layer.TurnsPerLayer;
    r.Layers = layer.Layers;
    r.InterlayerVoltage = layer.InterlayerVoltage;
    r.InterlayerSheets = layer.InterlayerSheets;
    r.InterlayerInsulation = layer.InterlayerInsulation;
    r.InterlayerOverhang = layer.InterlayerOverhang;
    r.InnerCoilLayers = layer.InnerCoilLayers;
    r.OuterCoilLayers = layer.OuterCoilLayers;
    r.CoilChannels = layer.CoilChannels;
    r.CoolingFaces = layer.CoolingFaces;
    r.NominalMetalMass = layer.NominalMetalMass;
    KeepBuild(r, layer);
}

} // namespace

bool EnamelledWire(const THvWindingInput& in)
{
    CheckInput(in);
    return EnamelledOf(in, in.PhaseCurrent / TargetDensityOf(in));
}

std::vector<TDiscLayout> HvDiscCandidates(const THvWindingInput& in)
{
    CheckInput(in);
    THvWindingResult taps;
    taps.NominalTurns = NominalTurnsOf(in);
    TapsOf(in, taps);
    return DiscCandidates(DiscInputOf(in, taps.Turns, taps.NominalTurns, in.PhaseCurrent / TargetDensityOf(in)));
}

TRoundWireSearch HvConductorSearch(const THvWindingInput& in)
{
    CheckInput(in);
    const double required = in.PhaseCurrent / TargetDensityOf(in);
    return RoundLayerSearch(RoundLayerInputOf(in, 1, 1, required));
}

THvWindingResult CalcHvWinding(const THvWindingInput& in)
{
    CheckInput(in);
    THvWindingResult r;
    r.Kind = in.Kind;

    // 1.
    r.NominalTurns = NominalTurnsOf(in);

    // 2.
    TapsOf(in, r);

    // 3.–4.
    r.TargetCurrentDensity = TargetDensityOf(in);
    r.RequiredSection = in.PhaseCurrent / r.TargetCurrentDensity;

    // 5.–14. The winding of its type.
    if (in.Kind == TWindingKind::Disc) {
        TDiscWindingInput discInput = DiscInputOf(in, r.Turns, r.NominalTurns, r.RequiredSection);
        discInput.TapTurns = r.Turns - r.Taps.back().Turns;
        const TDiscWindingResult disc = CalcDiscWinding(discInput, "ВН");
        r.NominalMetalMass = disc.NominalMetalMass;
        KeepBuild(r, disc);
        r.Disc = disc;
    } else {
        r.Enamelled = EnamelledOf(in, r.RequiredSection);
        KeepRoundLayer(r, CalcRoundLayerWinding(RoundLayerInputOf(in, r.Turns, r.NominalTurns, r.RequiredSection), "ВН"));
        r.RequiredDiameter = std::sqrt(4 * r.RequiredSection / (Pi * r.Conductor.ParallelCount));
        r.ScreenThickness = in.ScreenThickness;
    }
    r.LimbPitch = r.OuterDiameter + in.HvHvGap;
    r.Checks.push_back(TypeCheck(in));
    return r;
}
