#include "HelicalWinding.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"

namespace {

constexpr int PassCounts[] = {1, 2, 4};

void CheckInput(const THelicalWindingInput& in)
{
    CheckDuty(in, "НН");
    RequireRectangularChoice(in.Wires, in.Conductor, "НН",
                             {"число проводов хода НН по высоте nос", 4, "число проводов хода НН по радиусу nрад", 64});
    RequireNonNegative(in.Insulation, "изоляция провода НН 2δ");
    if (in.Passes != 0 && in.Passes != 1 && in.Passes != 2 && in.Passes != 4)
        throw EDesignError("Недопустимое значение: число ходов винтовой обмотки nх — ожидается 1, 2 или 4.");
    RequireWhole(in.AxialPerPass, "число проводов хода по высоте nос", 0, 2);
    RequirePositive(in.Channel, "радиальный канал между ходами hк");
    RequireFraction(in.Shrinkage, "коэффициент усадки прокладок kу");
    RequireWhole(in.PassAllowance, "припуск на транспозицию Δп", 0, 100);
    RequireWhole(in.RadialCount.Min, "наименьшее число проводов хода по радиусу", 1, 64);
    RequireWhole(in.RadialCount.Max, "наибольшее число проводов хода по радиусу", in.RadialCount.Min, 64);
}

bool Fits(const THelicalWindingInput& in, const THelicalLayout& l)
{
    const double ratio = l.Conductor.Width / l.Conductor.Thickness;
    return std::abs(l.SectionDeviation) <= in.Tolerance + Slack && std::abs(l.HeightDeviation) <= in.Tolerance + Slack &&
           ratio >= in.Ratio.Min * (1 - Slack) && ratio <= in.Ratio.Max * (1 + Slack);
}

bool HelicalBefore(const THelicalLayout& x, const THelicalLayout& y)
{
    const double dx = std::abs(x.SectionDeviation) + std::abs(x.HeightDeviation);
    const double dy = std::abs(y.SectionDeviation) + std::abs(y.HeightDeviation);
    const int nx = x.Passes * x.Conductor.AxialCount * x.Conductor.RadialCount;
    const int ny = y.Passes * y.Conductor.AxialCount * y.Conductor.RadialCount;
    return std::tuple(dx, nx, x.Conductor.Thickness, x.Conductor.Width) <
           std::tuple(dy, ny, y.Conductor.Thickness, y.Conductor.Width);
}

// Every conductor of the table for nх passes of n_axp conductors in height: the pass height
// does not depend on n_rad, and only the n_rad near П1′/(nх·n_axp·П″) can meet the section.
std::vector<THelicalLayout> CandidatesOf(const THelicalWindingInput& in, int passes, int axial)
{
    std::vector<THelicalLayout> found;
    for (const TWireThickness& a : in.Wires.Thicknesses)
        for (const double b : in.Wires.Widths) {
            const THelicalLayout trial = HelicalLayoutOf(in, passes, {a.Thickness, b, a.CornerRadius, axial, 1});
            if (!(trial.TargetPassHeight > 0) || std::abs(trial.HeightDeviation) > in.Tolerance + Slack)
                continue;
            const double exact = in.RequiredSection / trial.Section;
            const int from = int(std::max(in.RadialCount.Min, std::ceil(exact * (1 - in.Tolerance) - Slack)));
            const int to = int(std::min(in.RadialCount.Max, std::floor(exact * (1 + in.Tolerance) + Slack)));
            for (int radial = from; radial <= to; ++radial) {
                const THelicalLayout layout = HelicalLayoutOf(in, passes, {a.Thickness, b, a.CornerRadius, axial, radial});
                if (Fits(in, layout))
                    found.push_back(layout);
            }
        }
    std::sort(found.begin(), found.end(), HelicalBefore);
    return found;
}

// Calls `take(nх, n_axp)` in the default rule's order, one conductor in a pass before two and
// fewer passes first, a fixed nх or n_axp kept, until `take` says it has found.
template <class Take>
void ForArrangements(const THelicalWindingInput& in, Take take)
{
    for (const int axial : {1, 2}) {
        if (in.AxialPerPass != 0 && axial != in.AxialPerPass)
            continue;
        for (const int passes : PassCounts)
            if ((in.Passes == 0 || passes == in.Passes) && take(passes, axial))
                return;
    }
}

std::string NoConductorMessage(const THelicalWindingInput& in)
{
    std::string tried;
    ForArrangements(in, [&](int passes, int axial) {
        const THelicalLayout l = HelicalLayoutOf(in, passes, {1, 1, 0, axial, 1});
        tried += std::string(tried.empty() ? "" : "; ") + "nх = " + std::to_string(passes) +
                 ", nос = " + std::to_string(axial) + ": hв′ = " + Shown(l.TargetPassHeight * 1000) + " мм";
        return false;
    });
    return "Ни один прямоугольный провод таблицы T14 не подходит для винтовой обмотки НН: нужно сечение витка " +
           Shown(in.RequiredSection * 1e6) + " мм² при " + std::to_string(int(in.RadialCount.Min)) + "–" +
           std::to_string(int(in.RadialCount.Max)) + " проводах хода по радиусу, с отклонениями сечения и высоты хода не более " +
           PercentText(in.Tolerance) + " и b/a от " + Shown(in.Ratio.Min) + " до " + Shown(in.Ratio.Max) +
           ". Перебраны: " + tried + ". Измените радиальный канал hк, число ходов или задайте провод сами.";
}

} // namespace

THelicalLayout HelicalLayoutOf(const THelicalWindingInput& in, int passes, const TRectangularConductor& c)
{
    THelicalLayout l;
    l.Conductor = c;
    l.Passes = passes;
    // 3. One pitch of the helix and the three transpositions take a pass height each.
    l.Positions = passes * (in.Turns + int(in.PassAllowance));
    l.ChannelCount = in.Channels ? l.Positions - 1 : 0;
    // 4. The exact inverse of step 7.
    const double channels = in.Shrinkage * in.Channel * l.ChannelCount;
    l.TargetPassHeight = (in.ReferenceHeight - channels) / l.Positions;
    // 5.–8.
    l.ConductorSection = RectangularSection(c.Thickness, c.Width, c.CornerRadius);
    l.Section = passes * c.AxialCount * c.RadialCount * l.ConductorSection;
    l.PassHeight = c.AxialCount * (c.Width + in.Insulation);
    l.Height = l.Positions * l.PassHeight + channels;
    l.RadialSize = c.RadialCount * (c.Thickness + in.Insulation);
    l.SectionDeviation = (l.Section - in.RequiredSection) / in.RequiredSection;
    l.HeightDeviation = (l.PassHeight - l.TargetPassHeight) / l.TargetPassHeight;
    return l;
}

std::vector<THelicalLayout> HelicalCandidates(const THelicalWindingInput& in)
{
    std::vector<THelicalLayout> found;
    ForArrangements(in, [&](int passes, int axial) {
        found = CandidatesOf(in, passes, axial);
        return !found.empty();
    });
    return found;
}

THelicalWindingResult CalcHelicalWinding(const THelicalWindingInput& in)
{
    CheckInput(in);
    THelicalWindingResult r;
    if (in.Conductor.Thickness != 0) {
        r.Layout = HelicalLayoutOf(in, in.Passes == 0 ? 1 : in.Passes, in.Conductor);
    } else {
        const std::vector<THelicalLayout> candidates = HelicalCandidates(in);
        if (candidates.empty())
            throw EDesignError(NoConductorMessage(in));
        r.Layout = candidates.front();
    }
    const THelicalLayout& l = r.Layout;
    if (!(l.TargetPassHeight > 0))
        throw EDesignError("Радиальные каналы винтовой обмотки НН занимают всю высоту обмоток l = " +
                           Shown(in.ReferenceHeight * 1000) + " мм: уменьшите канал hк или число ходов nх.");

    // 6., 9.
    r.CurrentDensity = in.PhaseCurrent / l.Section;
    r.InnerDiameter = in.InnerDiameter;
    r.OuterDiameter = r.InnerDiameter + 2 * l.RadialSize;
    r.MeanDiameter = (r.InnerDiameter + r.OuterDiameter) / 2;

    // 10. With channels every pass of every turn is washed on its two cylinders and its two
    // faces; the transposition positions are not counted.
    const double perimeter = in.LimbCount * in.CoolingShare * Pi * (r.InnerDiameter + r.OuterDiameter);
    if (in.Channels) {
        r.CooledPasses = l.Passes * in.Turns;
        r.CoolingSurface = perimeter * r.CooledPasses * (l.PassHeight + l.RadialSize);
    } else {
        r.CoolingSurface = perimeter * l.Height;
    }

    // 11.
    r.MetalMass = in.LimbCount * in.MetalDensity * Pi * r.MeanDiameter * in.Turns * l.Section;

    const TRectangularConductor& c = l.Conductor;
    r.Eddy = {false, c.Thickness, c.Width, l.Passes * in.Turns * c.AxialCount, c.RadialCount};
    r.Heat.Insulation = in.Insulation / 2;
    if (in.Channels) {
        r.Heat.Form = THeatForm::Disc;
        r.Heat.Conductors = c.AxialCount;
        r.Heat.ChannelRatio = in.Channel / l.RadialSize;
    } else {
        r.Heat.Form = THeatForm::RectangularLayer;
        r.Heat.Conductors = c.RadialCount;
    }

    const std::string current = "Ток витка Iф1 = " + Shown(in.PhaseCurrent) + " А";
    r.Checks.push_back(WarningIf("helical1", in.PhaseCurrent < in.MinCurrent - Slack,
                             current + " ниже " + Shown(in.MinCurrent) +
                                 " А, обычных для винтовой обмотки: достаточно цилиндрической.",
                             current + " в обычной области винтовой обмотки."));
    const std::string power = "Мощность S = " + Shown(in.RatedPower) + " кВА";
    r.Checks.push_back(WarningIf("helicalS", in.RatedPower < in.MinPower - Slack,
                             power + " ниже " + Shown(in.MinPower) + " кВА, обычных для винтовой обмотки.",
                             power + "."));
    const std::string radial = "Проводов хода по радиусу nрад = " + std::to_string(c.RadialCount);
    r.Checks.push_back(WarningIf("nradh1", c.RadialCount > in.MaxUntransposed,
                             radial + ", больше " + std::to_string(in.MaxUntransposed) +
                                 ": трех транспозиций мало, а коэффициент добавочных потерь не учитывает "
                                 "уравнительных токов; возьмите больше ходов или провод толще.",
                             radial + "."));
    const std::string channel = "Радиальный канал hк = " + Shown(in.Channel * 1000) + " мм";
    r.Checks.push_back(WarningIf("hk1", in.Channels && in.Channel < in.MinChannel - Slack,
                             channel + " меньше " + Shown(in.MinChannel * 1000) + " мм, наименьшего по учебнику.",
                             channel + "."));
    return r;
}
