#include "RoundLayerWinding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"
#include "TurnRounding.h"
#include "fields/Quantity.h"

namespace {

void CheckInput(const TRoundLayerInput& in, const std::string& w)
{
    CheckDuty(in, w);
    RequireNonNegative(in.HeightAllowance, {"припуск на высоту обмотки ", w, " Δl"});
    RequireWhole(double(in.Wires.size()), "число диаметров ряда проводов", 0, MaxListSize);
    RequireWhole(in.MaxParallel, {"наибольшее число параллельных проводов ", w}, 1, MaxParallels);
    RequireNonNegative(in.WireDiameter, {"диаметр провода ", w, " d"});
    if (in.WireDiameter > 0)
        RequireWhole(in.ParallelWires, {"число параллельных проводов ", w, " nв"}, 1, 1000);
    RequirePositive(in.SheetThickness, "толщина листа кабельной бумаги");
    if (in.Interlayer.empty())
        throw EDesignError("Таблица междуслойной изоляции пуста.");
    RequireWhole(double(in.Interlayer.size()), "число строк таблицы междуслойной изоляции", 1, MaxListSize);
    RequireWhole(in.InterlayerSheets, "число листов междуслойной изоляции", 0, 1000);
    RequireWhole(in.InnerCoilLayers, {"число слоев внутренней катушки ", w}, 0, 1000000);
    RequireNonNegative(in.CoilChannel, {"канал между катушками обмотки ", w});
    RequireNonNegative(in.ScreenThickness, "толщина экрана δэ");
}

// d′ of the series' wire of this diameter; a diameter the series does not hold takes the
// designer's d′.
double InsulatedDiameterOf(const TRoundLayerInput& in, double d, const std::string& w)
{
    for (const TRoundWire& wire : in.Wires)
        if (std::abs(wire.Diameter - d) <= 1e-9)
            return wire.InsulatedDiameter;
    if (in.InsulatedDiameter > d)
        return in.InsulatedDiameter;
    throw EDesignError("Провода диаметром d = " + Shown(d * 1000) + " мм нет в ряду проводов обмотки " + w +
                       ": выберите диаметр из ряда.");
}

const TInterlayerRow& InterlayerRowOf(const TRoundLayerInput& in, double voltage, bool& above)
{
    for (const TInterlayerRow& row : in.Interlayer)
        if (voltage <= row.UpTo)
            return row;
    above = true;
    return in.Interlayer.back();
}

// «1» for the LV, «2» for the HV, as the method indexes the windings' quantities.
const char* IndexOf(const std::string& w)
{
    return w == "НН" ? "1" : "2";
}

TCheck DensityCheck(const TRoundLayerInput& in, const std::string& w, double density)
{
    const double target = in.PhaseCurrent / in.RequiredSection;
    const double deviation = (density - target) / target;
    const std::string j = std::string("J") + IndexOf(w);
    const auto shown = [index = IndexOf(w), density, target, deviation] {
        const std::string j = std::string("J") + index;
        return j + " = " + ShownIn(Units::CurrentDensity, density) + " отличается от " + j +
               "′ = " + ShownIn(Units::CurrentDensity, target) + " на " +
               PercentText(deviation);
    };
    if (std::abs(deviation) > in.DensityTolerance + 1e-12)
        return {j, TCheckLevel::Warning, [shown, deviation, tolerance = in.DensityTolerance] {
                    return shown() + ", больше допуска " + PercentText(tolerance) + ": выберите провод " +
                           (deviation > 0 ? "большего" : "меньшего") + " диаметра или другое число параллельных проводов.";
                }};
    return {j, TCheckLevel::Passed, [shown] { return shown() + "."; }};
}

TCheck InterlayerCheck(double voltage, double limit, bool above)
{
    if (above)
        return {"Umsl", TCheckLevel::Warning, [voltage, limit] {
                    return "Uмсл = " + Shown(voltage) + " В выше " + Shown(limit) +
                           " В, предела таблицы междуслойной изоляции: взята ее последняя строка; рекомендуется "
                           "непрерывная катушечная обмотка.";
                }};
    return {"Umsl", TCheckLevel::Passed,
            [voltage, limit] { return "Uмсл = " + Shown(voltage) + " В не выше " + Shown(limit) + " В."; }};
}

TCheck LayersCheck(const TRoundLayerInput& in, const char* winding, int layers)
{
    const char* index = IndexOf(winding);
    const auto shown = [winding, index, layers] {
        return std::string("Слоев обмотки ") + winding + " nсл" + index + " = " + std::to_string(layers);
    };
    const std::string key = std::string("layers") + index;
    if (layers > in.MaxLayers)
        return {key, TCheckLevel::Warning, [shown, most = in.MaxLayers] {
                    return shown() + ", больше " + std::to_string(most) +
                           ": велики радиальный размер и перепад температуры внутри обмотки; рекомендуется "
                           "непрерывная катушечная обмотка.";
                }};
    return {key, TCheckLevel::Passed, [shown] { return shown() + "."; }};
}

} // namespace

TRoundWireSearch RoundLayerSearch(const TRoundLayerInput& in)
{
    TRoundWireSearch search;
    search.RequiredSection = in.RequiredSection;
    for (const TRoundWire& wire : in.Wires)
        search.Diameters.push_back(wire.Diameter);
    search.MaxParallel = in.MaxParallel;
    search.MinSectionShare = in.MinSectionShare;
    return search;
}

TRoundLayerResult CalcRoundLayerWinding(const TRoundLayerInput& in, const char* winding)
{
    const std::string w = winding;
    CheckInput(in, w);
    TRoundLayerResult r;

    // 3. The designer's wire, or the first of the candidates.
    if (in.WireDiameter > 0) {
        const double share = in.ParallelWires * Pi * in.WireDiameter * in.WireDiameter / 4 / in.RequiredSection;
        r.Conductor = {in.WireDiameter, in.ParallelWires, share - 1};
    } else {
        const TRoundWireSearch search = RoundLayerSearch(in);
        const std::vector<TRoundCandidate> candidates = RoundCandidates(search);
        if (candidates.empty())
            throw EDesignError(NoRoundConductorMessage(search, IndexOf(w)));
        r.Conductor = candidates.front();
    }
    const double d = r.Conductor.Diameter;
    const int parallel = r.Conductor.ParallelCount;
    r.InsulatedDiameter = InsulatedDiameterOf(in, d, w);

    // 4.
    r.Section = parallel * Pi * d * d / 4;
    r.CurrentDensity = in.PhaseCurrent / r.Section;

    // 5.–6. The parallels lie side by side along the height; one turn less for the helical pitch.
    r.TurnsPerLayer = TurnsDown(in.ReferenceHeight / (parallel * r.InsulatedDiameter)) - 1;
    if (r.TurnsPerLayer < 1)
        throw EDesignError("В слое обмотки " + w + " высотой " + Shown(in.ReferenceHeight) +
                           " м не помещается ни одного витка провода d′ = " + Shown(r.InsulatedDiameter * 1000) +
                           " мм: выберите провод меньшего диаметра или меньше параллельных проводов.");
    r.Height = in.SetsHeight ? parallel * r.InsulatedDiameter * (r.TurnsPerLayer + 1) + in.HeightAllowance
                             : in.ReferenceHeight;

    // 7.
    r.Layers = in.Turns / r.TurnsPerLayer + (in.Turns % r.TurnsPerLayer != 0 ? 1 : 0);

    // 8.
    r.InterlayerVoltage = 2.0 * r.TurnsPerLayer * in.TurnVoltage;
    const TInterlayerRow& paper = InterlayerRowOf(in, r.InterlayerVoltage, r.InterlayerAboveTable);
    r.InterlayerSheets = in.InterlayerSheets != 0 ? in.InterlayerSheets : paper.Sheets;
    r.InterlayerInsulation = r.InterlayerSheets * in.SheetThickness;
    r.InterlayerOverhang = paper.Overhang;

    // 9. Two coils from four layers on, unless the designer says; an inner coil of all the
    // layers is one coil. The paper between the coils stays counted, as the worked designs count it.
    if (in.InnerCoilLayers > r.Layers)
        throw EDesignError("Внутренняя катушка обмотки " + w + " nсл" + IndexOf(w) + "′ = " +
                           std::to_string(in.InnerCoilLayers) + " слоев больше числа слоев обмотки nсл = " +
                           std::to_string(r.Layers) + ": задайте не больше " + std::to_string(r.Layers) +
                           " (все слои — одна катушка).");
    const bool two = in.Coils == TCoilSplit::Two ||
                     (in.Coils == TCoilSplit::ByLayers && (in.InnerCoilLayers != 0 ? in.InnerCoilLayers < r.Layers
                                                                                     : r.Layers >= 4));
    r.InnerCoilLayers = !two ? r.Layers : in.InnerCoilLayers != 0 ? in.InnerCoilLayers : std::max(1, r.Layers / 3);
    if (two && r.InnerCoilLayers >= r.Layers)
        throw EDesignError("Обмотка " + w + " из " + std::to_string(r.Layers) +
                           " слоев не делится на две катушки: задайте ее одной катушкой.");
    r.OuterCoilLayers = r.Layers - r.InnerCoilLayers;
    r.CoilChannels = r.OuterCoilLayers > 0 ? 1 : 0;
    r.RadialSize = r.InsulatedDiameter * r.Layers + r.InterlayerInsulation * (r.Layers - 1) +
                   in.CoilChannel * r.CoilChannels + in.ScreenThickness;

    // 10.
    r.InnerDiameter = in.InnerDiameter;
    r.OuterDiameter = r.InnerDiameter + 2 * r.RadialSize;
    r.MeanDiameter = (r.InnerDiameter + r.OuterDiameter) / 2;

    // 11. The channel between the coils cools both of its faces as well.
    r.CoolingFaces = 1 + r.CoilChannels;
    r.CoolingSurface =
        in.LimbCount * r.CoolingFaces * in.CoolingShare * Pi * (r.InnerDiameter + r.OuterDiameter) * r.Height;

    // 12. All turns for the mass; the rated tap's for the losses.
    r.MetalMass = in.LimbCount * in.MetalDensity * Pi * r.MeanDiameter * in.Turns * r.Section;
    r.NominalMetalMass = r.MetalMass * in.NominalTurns / in.Turns;

    SetRoundLayerHandOver(r);

    r.Checks.push_back(DensityCheck(in, w, r.CurrentDensity));
    r.Checks.push_back(InterlayerCheck(r.InterlayerVoltage, in.Interlayer.back().UpTo, r.InterlayerAboveTable));
    r.Checks.push_back(LayersCheck(in, winding, r.Layers));
    return r;
}
