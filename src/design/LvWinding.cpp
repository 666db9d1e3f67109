#include "LvWinding.h"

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

void CheckInput(const TLvWindingInput& in)
{
    RequirePositive(in.PhaseVoltage, "фазное напряжение обмотки НН Uф1");
    RequirePositive(in.PhaseCurrent, "фазный ток обмотки НН Iф1");
    RequirePositive(in.RatedPower, "номинальная мощность S");
    RequirePositive(in.LimbCount, "число стержней c");
    RequirePositive(in.Frequency, "частота f");
    RequirePositive(in.MetalDensity, "плотность металла обмоток γ");
    RequirePositive(in.TurnVoltage, "напряжение витка uв");
    RequirePositive(in.LimbSection, "активное сечение стержня Пс");
    RequirePositive(in.LimbInduction, "индукция в стержне Bс");
    RequirePositive(in.WindingHeight, "высота обмоток l");
    RequirePositive(in.LimbDiameter, "диаметр стержня dн");
    RequireNonNegative(in.LimbToLvGap, "расстояние от стержня до обмотки НН a01");
    RequirePositive(in.MeanCurrentDensity, "средняя плотность тока Jср");
    RequireWhole(in.Layers, "число слоев обмотки НН nсл1", 1, 2);
    RequireNonNegative(in.Insulation, "изоляция провода НН 2δ");
    RequireNonNegative(in.LayerChannel, "канал между слоями обмотки НН a11");
    RequireNonNegative(in.InterlayerInsulation, "междуслойная изоляция обмотки НН");
    RequireFraction(in.CoolingShare, "доля охлаждаемой поверхности k");
    RequireNonNegative(in.HeightAllowance, "припуск на высоту обмотки Δl");
    // A bound that keeps the enumeration short whatever a file holds.
    RequireWhole(in.Wires.MaxAxial, "наибольшее число параллельных проводов по высоте", 1, MaxParallels);
    RequireWhole(in.Wires.MaxRadial, "наибольшее число параллельных проводов по радиусу", 1, MaxParallels);
    RequireRectangularChoice(in.Wires, in.Conductor, "НН",
                             {"число параллельных проводов НН по высоте nос", 1000,
                              "число параллельных проводов НН по радиусу nрад", 1000});
}

// Turns of a layer and the target turn height from the turns: steps 3 and 4.
struct TLayerTargets {
    int TurnsPerLayer = 0;
    double TargetTurnHeight = 0;
};

TLayerTargets LayerTargets(const TLvWindingInput& in, int turns)
{
    const int perLayer = (turns + in.Layers - 1) / in.Layers;
    return {perLayer, in.WindingHeight / (perLayer + 1)};
}

// 1. Nearest, as the method rounds; none for a turn voltage above twice the phase voltage.
int TurnsOf(const TLvWindingInput& in)
{
    const int turns = NearestTurns(in.PhaseVoltage / in.TurnVoltage);
    if (turns < 1)
        throw EDesignError("Число витков обмотки НН w1 = Uф1/uв = " + Shown(in.PhaseVoltage / in.TurnVoltage) +
                           " округляется до нуля: напряжение витка uв = " + Shown(in.TurnVoltage) +
                           " В велико для фазного напряжения Uф1 = " + Shown(in.PhaseVoltage) +
                           " В; уменьшите диаметр стержня dн на втором этапе.");
    return turns;
}

TRectangularWireSearch SearchOf(const TLvWindingInput& in, const TLayerTargets& targets)
{
    TRectangularWireSearch search;
    search.RequiredSection = in.PhaseCurrent / in.MeanCurrentDensity;
    search.TargetTurnHeight = targets.TargetTurnHeight;
    search.Insulation = in.Insulation;
    search.Table = in.Wires;
    search.Tolerance = in.ConductorTolerance;
    search.Ratio = in.ConductorRatio;
    return search;
}

TCheck InductionCheck(const TLvWindingInput& in, double actual)
{
    const double chosen = in.LimbInduction;
    const double deviation = (actual - chosen) / chosen;
    const auto shown = [actual] { return "Bс = " + Shown(actual) + " Тл"; };
    if (actual > in.MaxInduction)
        return {"Bc", TCheckLevel::Warning, [shown, max = in.MaxInduction] {
                    return shown() + " выше наибольшей рекомендуемой " + Shown(max) +
                           " Тл: выберите больший диаметр стержня dн на втором этапе.";
                }};
    if (std::abs(deviation) > in.InductionTolerance)
        return {"Bc", TCheckLevel::Warning, [shown, chosen, deviation, tolerance = in.InductionTolerance] {
                    return shown() + " отличается от выбранной " + Shown(chosen) + " Тл на " + PercentText(deviation) +
                           ", больше допуска " + PercentText(tolerance) + ": измените диаметр стержня dн на втором этапе.";
                }};
    return {"Bc", TCheckLevel::Passed, [shown, chosen, deviation] {
                return shown() + " отличается от выбранной " + Shown(chosen) + " Тл на " + PercentText(deviation) + ".";
            }};
}

TCheck HeightCheck(const TLvWindingInput& in, double height)
{
    const double reference = in.WindingHeight;
    const double deviation = (height - reference) / reference;
    const auto shown = [height, reference, deviation] {
        return "l1 = " + Shown(height) + " м отличается от высоты обмоток l = " + Shown(reference) + " м на " +
               PercentText(deviation);
    };
    if (std::abs(deviation) > in.HeightTolerance)
        return {"l1", TCheckLevel::Warning, [shown, tolerance = in.HeightTolerance] {
                    return shown() + ", больше допуска " + PercentText(tolerance) +
                           ": выберите другой провод или число проводов по высоте nос либо другое число слоев.";
                }};
    return {"l1", TCheckLevel::Passed, [shown] { return shown() + "."; }};
}

TCheck DensityCheck(const TLvWindingInput& in, double density)
{
    const double mean = in.MeanCurrentDensity;
    const double deviation = (density - mean) / mean;
    const auto shown = [density, mean, deviation] {
        return "J1 = " + ShownIn(Units::CurrentDensity, density) + " отличается от Jср = " +
               ShownIn(Units::CurrentDensity, mean) + " на " +
               PercentText(deviation);
    };
    if (std::abs(deviation) > in.DensityTolerance)
        return {"J1", TCheckLevel::Warning, [shown, deviation, tolerance = in.DensityTolerance] {
                    return shown() + ", больше допуска " + PercentText(tolerance) + ": выберите провод " +
                           (deviation > 0 ? "большего" : "меньшего") + " сечения или другое число параллельных проводов.";
                }};
    return {"J1", TCheckLevel::Passed, [shown] { return shown() + "."; }};
}

// T13: outside its normal range a cylindrical winding is not what a designer would build.
constexpr TUsualRange CylindricalRange{"Цилиндрическая обмотка из прямоугольного провода",
                                       "винтовая обмотка",
                                       {{"мощность S =", "кВА"},
                                        {"ток витка", "А"},
                                        {"напряжение НН", "кВ"},
                                        {"сечение витка", "мм²", true}}};

TCheck TypeCheck(const TLvWindingInput& in, double section)
{
    return UsualRangeCheck("winding1", CylindricalRange,
                           {{in.RatedPower, in.MaxPower},
                            {in.PhaseCurrent, in.MaxTurnCurrent},
                            {in.LineVoltage, in.MaxLineVoltage},
                            {section * 1e6, in.MinTurnSection * 1e6}});
}

// A disc LV below its range: a low voltage winds as a helical or a cylindrical winding.
constexpr TUsualRange DiscRange{"Непрерывная катушечная обмотка НН",
                                "винтовая или цилиндрическая обмотка",
                                {{"мощность S =", "кВА", true}, {"ток витка", "А", true}, {"напряжение НН", "кВ", true}}};

TCheck DiscTypeCheck(const TLvWindingInput& in)
{
    return UsualRangeCheck("winding1", DiscRange,
                           {{in.RatedPower, in.Disc.MinPower},
                            {in.PhaseCurrent, in.Disc.MinPhaseCurrent},
                            {in.LineVoltage, in.Disc.MinLineVoltage}});
}

TCheck RadialParallelsCheck(int radial)
{
    if (radial > 1)
        return {"nrad1", TCheckLevel::Warning, [radial] {
                    return "nрад = " + std::to_string(radial) +
                           ": радиальные параллели без транспозиции — токи параллельных проводов неравны, а "
                           "коэффициент добавочных потерь этого не учитывает; разместите параллельные провода по "
                           "высоте (nрад = 1) или предусмотрите транспозицию.";
                }};
    return {"nrad1", TCheckLevel::Passed, "Параллельные провода расположены по высоте витка."};
}

TCheck ConductorCheck(const TRectangularWireSearch& search, const TRectangularCandidate& used)
{
    const auto shown = [a = used.Conductor.Thickness, b = used.Conductor.Width, section = used.SectionDeviation,
                        height = used.HeightDeviation] {
        return "Провод " + Shown(a * 1000) + " × " + Shown(b * 1000) + " мм: отклонение сечения " +
               PercentText(section) + ", высоты витка " + PercentText(height) + ", b/a = " + Shown(b / a);
    };
    if (!MeetsTolerances(search, used))
        return {"wire1", TCheckLevel::Warning,
                [shown, tolerance = search.Tolerance, min = search.Ratio.Min, max = search.Ratio.Max] {
                    return shown() + " — вне допусков (каждое отклонение не более " + PercentText(tolerance) +
                           ", b/a от " + Shown(min) + " до " + Shown(max) + "): выберите провод из списка подходящих.";
                }};
    return {"wire1", TCheckLevel::Passed, [shown] { return shown() + "."; }};
}

// 2.–11. of the cylindrical winding of rectangular wire.
void CalcCylindrical(const TLvWindingInput& in, TLvWindingResult& r)
{
    // 2.–4.
    const TLayerTargets targets = LayerTargets(in, r.Turns);
    const TRectangularWireSearch search = SearchOf(in, targets);
    r.RequiredSection = search.RequiredSection;
    r.TurnsPerLayer = targets.TurnsPerLayer;
    r.TargetTurnHeight = targets.TargetTurnHeight;

    // 5. The designer's conductor, or the first of the candidates.
    if (in.Conductor.Thickness != 0) {
        r.Conductor = RectangularDeviations(search, in.Conductor);
    } else {
        const std::optional<TRectangularCandidate> best = BestRectangular(search);
        if (!best)
            throw EDesignError(NoRectangularConductorMessage(search));
        r.Conductor = *best;
    }
    const TRectangularConductor& c = r.Conductor.Conductor;
    r.ConductorSection = RectangularSection(c.Thickness, c.Width, c.CornerRadius);
    r.InsulatedThickness = c.Thickness + in.Insulation;
    r.InsulatedWidth = c.Width + in.Insulation;

    // 6.
    r.ParallelCount = c.AxialCount * c.RadialCount;
    r.Section = r.ParallelCount * r.ConductorSection;
    r.CurrentDensity = in.PhaseCurrent / r.Section;

    // 7. The one extra turn height allows for the helical pitch of the winding.
    r.TurnHeight = c.AxialCount * r.InsulatedWidth;
    r.Height = r.TurnHeight * (r.TurnsPerLayer + 1) + in.HeightAllowance;

    // 8. Two layers are parted by the oil channel or, without one, by paper.
    const double between = in.LayerChannel > 0 ? in.LayerChannel : in.InterlayerInsulation;
    r.RadialSize = in.Layers * c.RadialCount * r.InsulatedThickness + (in.Layers - 1) * between;

    // 9.
    r.InnerDiameter = in.LimbDiameter + 2 * in.LimbToLvGap;
    r.OuterDiameter = r.InnerDiameter + 2 * r.RadialSize;
    r.MeanDiameter = (r.InnerDiameter + r.OuterDiameter) / 2;

    // 10. A channel between two layers cools both of its faces as well.
    r.CoolingFaces = in.Layers == 2 && in.LayerChannel > 0 ? 2 : 1;
    r.CoolingSurface = in.LimbCount * r.CoolingFaces * in.CoolingShare * Pi *
                       (r.InnerDiameter + r.OuterDiameter) * r.Height;

    // 11. γ·π exactly, not the book's rounded product.
    r.MetalMass = in.LimbCount * in.MetalDensity * Pi * r.MeanDiameter * r.Turns * r.Section;

    r.Checks.push_back(InductionCheck(in, r.LimbInduction));
    r.Checks.push_back(HeightCheck(in, r.Height));
    r.Checks.push_back(DensityCheck(in, r.CurrentDensity));
    r.Checks.push_back(TypeCheck(in, r.Section));
    r.Checks.push_back(RadialParallelsCheck(c.RadialCount));
    r.Checks.push_back(ConductorCheck(search, r.Conductor));
    const TRectangularConductor& used = r.Conductor.Conductor;
    r.Eddy = {false, used.Thickness, used.Width, used.AxialCount * r.TurnsPerLayer, in.Layers * used.RadialCount};
    r.Heat.Form = THeatForm::RectangularLayer;
    r.Heat.Insulation = in.Insulation / 2;
    r.Heat.Conductors = used.RadialCount;
}

TWindingDuty DutyOf(const TLvWindingInput& in, int turns)
{
    return {.PhaseCurrent = in.PhaseCurrent,
            .Turns = turns,
            .NominalTurns = turns,
            .TurnVoltage = in.PhaseVoltage / turns,
            .RequiredSection = in.PhaseCurrent / in.MeanCurrentDensity,
            .ReferenceHeight = in.WindingHeight,
            .InnerDiameter = in.LimbDiameter + 2 * in.LimbToLvGap,
            .LimbCount = in.LimbCount,
            .MetalDensity = in.MetalDensity,
            .CoolingShare = in.CoolingShare};
}

TRoundLayerInput RoundLayerInputOf(const TLvWindingInput& in, int turns)
{
    TRoundLayerInput layer = WithDuty(in.Round, DutyOf(in, turns));
    layer.SetsHeight = true;
    layer.HeightAllowance = in.HeightAllowance;
    layer.DensityTolerance = in.DensityTolerance;
    return layer;
}

TDiscWindingInput DiscInputOf(const TLvWindingInput& in, int turns)
{
    TDiscWindingInput disc = WithDuty(in.Disc, DutyOf(in, turns));
    disc.BreakChannel = disc.Channel;  // no taps in the LV
    disc.HeightTolerance = in.HeightTolerance;
    return disc;
}

void CalcRoundLayer(const TLvWindingInput& in, TLvWindingResult& r)
{
    const TRoundLayerResult layer = CalcRoundLayerWinding(RoundLayerInputOf(in, r.Turns), "НН");
    r.RequiredSection = in.PhaseCurrent / in.MeanCurrentDensity;
    r.Checks.push_back(InductionCheck(in, r.LimbInduction));
    r.Checks.push_back(HeightCheck(in, layer.Height));
    KeepBuild(r, layer);
    r.TurnsPerLayer = layer.TurnsPerLayer;
    r.CoolingFaces = layer.CoolingFaces;
    r.RoundLayer = layer;
}

void CalcDisc(const TLvWindingInput& in, TLvWindingResult& r)
{
    const TDiscWindingResult disc = CalcDiscWinding(DiscInputOf(in, r.Turns), "НН");
    r.RequiredSection = in.PhaseCurrent / in.MeanCurrentDensity;
    r.Conductor.Conductor = disc.Layout.Conductor;
    r.Conductor.SectionDeviation = disc.Layout.SectionDeviation;
    r.ConductorSection = disc.Layout.ConductorSection;
    r.ParallelCount = disc.Layout.Conductor.RadialCount * disc.Layout.Conductor.AxialCount;
    r.Checks.push_back(InductionCheck(in, r.LimbInduction));
    r.Checks.push_back(DensityCheck(in, disc.CurrentDensity));
    r.Checks.push_back(DiscTypeCheck(in));
    KeepBuild(r, disc);
    r.Disc = disc;
}

THelicalWindingInput HelicalInputOf(const TLvWindingInput& in, int turns)
{
    THelicalWindingInput helical = WithDuty(in.Helical, DutyOf(in, turns));
    helical.RatedPower = in.RatedPower;
    return helical;
}

void CalcHelical(const TLvWindingInput& in, TLvWindingResult& r)
{
    const THelicalWindingResult helical = CalcHelicalWinding(HelicalInputOf(in, r.Turns));
    const THelicalLayout& l = helical.Layout;
    r.RequiredSection = in.PhaseCurrent / in.MeanCurrentDensity;
    r.TargetTurnHeight = l.TargetPassHeight;
    r.Conductor.Conductor = l.Conductor;
    r.Conductor.SectionDeviation = l.SectionDeviation;
    r.Conductor.HeightDeviation = l.HeightDeviation;
    r.Conductor.Deviation = std::abs(l.SectionDeviation) + std::abs(l.HeightDeviation);
    r.ConductorSection = l.ConductorSection;
    r.InsulatedThickness = l.Conductor.Thickness + in.Helical.Insulation;
    r.InsulatedWidth = l.Conductor.Width + in.Helical.Insulation;
    r.ParallelCount = l.Passes * l.Conductor.AxialCount * l.Conductor.RadialCount;
    r.TurnHeight = l.PassHeight;
    r.Checks.push_back(InductionCheck(in, r.LimbInduction));
    r.Checks.push_back(HeightCheck(in, l.Height));
    r.Checks.push_back(DensityCheck(in, helical.CurrentDensity));
    KeepBuild(r, helical);
    r.Helical = helical;
}

void CalcFoil(const TLvWindingInput& in, TLvWindingResult& r)
{
    TFoilWindingInput input = WithDuty(in.Foil, DutyOf(in, r.Turns));
    input.CoolingShare = in.Foil.CoolingShare;  // its own: the ducts are held by thin strips
    const TFoilWindingResult foil = CalcFoilWinding(input);
    r.RequiredSection = in.PhaseCurrent / in.MeanCurrentDensity;
    r.TurnsPerLayer = 1;
    r.ParallelCount = 1;
    r.ConductorSection = foil.Section;
    r.TurnHeight = foil.StripHeight;
    r.CoolingFaces = 1 + foil.Ducts;
    r.Checks.push_back(InductionCheck(in, r.LimbInduction));
    r.Checks.push_back(DensityCheck(in, foil.CurrentDensity));
    KeepBuild(r, foil);
    r.Foil = foil;
}

} // namespace

TRectangularWireSearch LvConductorSearch(const TLvWindingInput& in)
{
    CheckInput(in);
    return SearchOf(in, LayerTargets(in, TurnsOf(in)));
}

TRoundWireSearch LvRoundWireSearch(const TLvWindingInput& in)
{
    CheckInput(in);
    return RoundLayerSearch(RoundLayerInputOf(in, TurnsOf(in)));
}

std::vector<TDiscLayout> LvDiscCandidates(const TLvWindingInput& in)
{
    CheckInput(in);
    return DiscCandidates(DiscInputOf(in, TurnsOf(in)));
}

std::vector<THelicalLayout> LvHelicalCandidates(const TLvWindingInput& in)
{
    CheckInput(in);
    return HelicalCandidates(HelicalInputOf(in, TurnsOf(in)));
}

TLvWindingResult CalcLvWinding(const TLvWindingInput& in)
{
    CheckInput(in);
    TLvWindingResult r;
    r.Kind = in.Kind;

    // 1.
    r.Turns = TurnsOf(in);
    r.TurnVoltage = in.PhaseVoltage / r.Turns;
    r.LimbInduction = r.TurnVoltage / (4.44 * in.Frequency * in.LimbSection);

    switch (in.Kind) {
    case TWindingKind::RoundLayer:
        CalcRoundLayer(in, r);
        break;
    case TWindingKind::Disc:
        CalcDisc(in, r);
        break;
    case TWindingKind::Helical:
        CalcHelical(in, r);
        break;
    case TWindingKind::Foil:
        CalcFoil(in, r);
        break;
    case TWindingKind::Cylindrical:
        CalcCylindrical(in, r);
        break;
    }
    return r;
}
