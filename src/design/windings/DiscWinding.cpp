#include "DiscWinding.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"
#include "TurnRounding.h"

namespace {

void CheckInput(const TDiscWindingInput& in, const std::string& w)
{
    CheckDuty(in, w);
    RequireRectangularChoice(in.Wires, in.Conductor, w,
                             {{"число проводов обмотки ", w, " по высоте катушки nос"}, 4,
                              {"число параллельных проводов обмотки ", w, " nрад"}, 16});
    RequireNonNegative(in.Insulation, {"изоляция провода обмотки ", w, " 2δ"});
    RequireWhole(in.AxialCount, {"число проводов обмотки ", w, " по высоте катушки nос"}, 1, 4);
    RequireWhole(in.MaxRadial, {"наибольшее число параллельных проводов обмотки ", w}, 1, 16);
    RequirePositive(in.Channel, "радиальный канал между катушками hк");
    RequirePositive(in.BreakChannel, "канал в месте разрыва обмотки hк.р");
    RequireFraction(in.Shrinkage, "коэффициент усадки прокладок kу");
    RequireWhole(in.ReinforcedDiscs, "число катушек с усиленной изоляцией n_ус", 0, 1000);
    RequireNonNegative(in.ReinforcedInsulation, "усиленная изоляция провода 2δус");
    RequireWhole(in.TapTurns, "число витков регулирования обмотки " + w, 0, in.Turns);
}

int LargestEvenBelow(double x)
{
    const int whole = TurnsDown(x + Slack);
    return whole - (whole % 2 != 0 ? 1 : 0);
}

int Up(double x)
{
    return TurnsUp(x - Slack);
}

bool DiscBefore(const TDiscLayout& x, const TDiscLayout& y)
{
    const double dx = std::abs(x.SectionDeviation) + std::abs(x.HeightDeviation);
    const double dy = std::abs(y.SectionDeviation) + std::abs(y.HeightDeviation);
    return std::tuple(x.Conductor.RadialCount, dx, x.Conductor.Thickness, x.Conductor.Width) <
           std::tuple(y.Conductor.RadialCount, dy, y.Conductor.Thickness, y.Conductor.Width);
}

bool Fits(const TDiscWindingInput& in, const TDiscLayout& layout)
{
    const double ratio = layout.Conductor.Width / layout.Conductor.Thickness;
    return std::abs(layout.SectionDeviation) <= in.Tolerance + Slack &&
           std::abs(layout.HeightDeviation) <= in.Tolerance + Slack && ratio >= in.Ratio.Min * (1 - Slack) &&
           ratio <= in.Ratio.Max * (1 + Slack);
}

std::string NoConductorMessage(const TDiscWindingInput& in, const std::string& w)
{
    return "Ни один прямоугольный провод таблицы T14 не подходит для непрерывной катушечной обмотки " + w +
           ": нужно сечение витка " + Shown(in.RequiredSection * 1e6) + " мм² при высоте обмотки " +
           Shown(in.ReferenceHeight * 1000) + " мм. Перебраны все толщины и ширины таблицы, от 1 до " +
           std::to_string(in.MaxRadial) + " параллельных проводов в витке, с отклонениями сечения и высоты не более " +
           PercentText(in.Tolerance) + " и b/a от " + Shown(in.Ratio.Min) + " до " + Shown(in.Ratio.Max) +
           ". Измените радиальный канал hк или задайте провод сами.";
}

} // namespace

TDiscLayout DiscLayoutOf(const TDiscWindingInput& in, const TRectangularConductor& c)
{
    TDiscLayout l;
    l.Conductor = c;
    l.ConductorSection = RectangularSection(c.Thickness, c.Width, c.CornerRadius);
    l.Section = c.RadialCount * c.AxialCount * l.ConductorSection;
    const double insulated = c.Thickness + in.Insulation;     // a′
    const double reinforced = c.Thickness + in.ReinforcedInsulation;
    const int n = in.ReinforcedDiscs;

    // 3.
    l.DiscHeight = c.AxialCount * (c.Width + in.Insulation);
    l.ReinforcedDiscHeight = n > 0 ? c.AxialCount * (c.Width + in.ReinforcedInsulation) : l.DiscHeight;

    // 4. An even count brings both ends of the winding to one side; the floor keeps it within lref.
    const double k = in.Shrinkage;
    l.DiscCountExact = (in.ReferenceHeight + k * (2 * in.Channel - in.BreakChannel) -
                        n * (l.ReinforcedDiscHeight - l.DiscHeight)) /
                       (l.DiscHeight + k * in.Channel);
    l.DiscCount = LargestEvenBelow(l.DiscCountExact);
    if (l.DiscCount < 2 || l.DiscCount <= n)
        throw EDesignError("В высоту " + Shown(in.ReferenceHeight * 1000) + " мм помещается " +
                           std::to_string(std::max(l.DiscCount, 0)) + " катушек высотой " +
                           Shown(l.DiscHeight * 1000) + " мм: выберите провод меньшей ширины.");

    // 5. The reinforced discs keep the radial size of the others, so they carry fewer turns.
    if (n == 0) {
        l.TurnsPerDisc = in.Turns / l.DiscCount;
        l.DiscsWithMore = in.Turns - l.DiscCount * l.TurnsPerDisc;
    } else {
        int most = Up(double(in.Turns) / l.DiscCount);
        for (int round = 0; round < 1000; ++round) {
            l.ReinforcedTurns = TurnsDown(most * c.RadialCount * insulated / (c.RadialCount * reinforced) + Slack);
            const int rest = in.Turns - n * l.ReinforcedTurns;
            const int next = Up(double(rest) / (l.DiscCount - n));
            if (next <= most)
                break;
            most = next;
        }
        const int rest = in.Turns - n * l.ReinforcedTurns;
        l.TurnsPerDisc = rest / (l.DiscCount - n);
        l.DiscsWithMore = rest - (l.DiscCount - n) * l.TurnsPerDisc;
    }
    l.MaxTurnsPerDisc = l.TurnsPerDisc + (l.DiscsWithMore > 0 ? 1 : 0);

    // 6.
    l.RadialSize = std::max(l.MaxTurnsPerDisc * c.RadialCount * insulated,
                            l.ReinforcedTurns * c.RadialCount * reinforced);

    // 7. nкат − 1 channels, one of them the break.
    l.Height = (l.DiscCount - n) * l.DiscHeight + n * l.ReinforcedDiscHeight +
               k * ((l.DiscCount - 2) * in.Channel + in.BreakChannel);

    l.SectionDeviation = (l.Section - in.RequiredSection) / in.RequiredSection;
    l.HeightDeviation = (l.Height - in.ReferenceHeight) / in.ReferenceHeight;
    return l;
}

std::vector<TDiscLayout> DiscCandidates(const TDiscWindingInput& in)
{
    std::vector<TDiscLayout> found;
    for (int radial = 1; radial <= in.MaxRadial; ++radial)
        for (const TWireThickness& a : in.Wires.Thicknesses)
            for (const double b : in.Wires.Widths) {
                const TRectangularConductor c{a.Thickness, b, a.CornerRadius, in.AxialCount, radial};
                try {
                    const TDiscLayout layout = DiscLayoutOf(in, c);
                    if (Fits(in, layout) && layout.TurnsPerDisc >= 2)
                        found.push_back(layout);
                } catch (const EDesignError&) {
                }
            }
    std::sort(found.begin(), found.end(), DiscBefore);
    return found;
}

TDiscWindingResult CalcDiscWinding(const TDiscWindingInput& in, const char* winding)
{
    const std::string w = winding;
    CheckInput(in, w);
    TDiscWindingResult r;
    if (in.Conductor.Thickness != 0) {
        r.Layout = DiscLayoutOf(in, in.Conductor);
    } else {
        const std::vector<TDiscLayout> candidates = DiscCandidates(in);
        if (candidates.empty())
            throw EDesignError(NoConductorMessage(in, w));
        r.Layout = candidates.front();
    }
    const TDiscLayout& l = r.Layout;
    if (l.TurnsPerDisc < 2)
        throw EDesignError("В катушке обмотки " + w + " " + std::to_string(l.TurnsPerDisc) +
                           " виток: это не катушечная обмотка; выберите многослойную цилиндрическую или провод "
                           "большей ширины.");

    // 8. Largest at the far side of a crossover.
    r.DiscVoltage = 2.0 * l.MaxTurnsPerDisc * in.TurnVoltage;

    // 10.–11.
    r.CurrentDensity = in.PhaseCurrent / l.Section;
    r.InnerDiameter = in.InnerDiameter;
    r.OuterDiameter = r.InnerDiameter + 2 * l.RadialSize;
    r.MeanDiameter = (r.InnerDiameter + r.OuterDiameter) / 2;

    // 12. Every disc is washed on its two cylinders and its two faces.
    const double discHeights =
        (l.DiscCount - in.ReinforcedDiscs) * l.DiscHeight + in.ReinforcedDiscs * l.ReinforcedDiscHeight;
    r.CoolingSurface = in.LimbCount * in.CoolingShare * Pi * (r.InnerDiameter + r.OuterDiameter) *
                       (discHeights + l.DiscCount * l.RadialSize);

    // 13.
    r.MetalMass = in.LimbCount * in.MetalDensity * Pi * r.MeanDiameter * in.Turns * l.Section;
    r.NominalMetalMass = r.MetalMass * in.NominalTurns / in.Turns;

    // The tap turns fill whole discs on both sides of the break.
    if (in.TapTurns > 0) {
        const int discs = std::min(l.DiscCount, std::max(2, Up(double(in.TapTurns) / l.TurnsPerDisc)));
        r.TapZoneHeight = discs * l.DiscHeight + in.Shrinkage * ((discs - 2) * in.Channel + in.BreakChannel);
    }

    const TRectangularConductor& c = l.Conductor;
    r.Eddy = {false, c.Thickness, c.Width, l.DiscCount * c.AxialCount, l.MaxTurnsPerDisc * c.RadialCount};
    r.Heat.Form = THeatForm::Disc;
    r.Heat.Insulation = in.Insulation / 2;
    r.Heat.Conductors = c.AxialCount;
    r.Heat.ChannelRatio = in.Channel / l.RadialSize;

    const std::string height = "Высота обмотки " + w + " " + Shown(l.Height) + " м отличается от " +
                               Shown(in.ReferenceHeight) + " м на " + PercentText(l.HeightDeviation);
    r.Checks.push_back(WarningIf("l", std::abs(l.HeightDeviation) > in.HeightTolerance + Slack,
                             height + ", больше допуска " + PercentText(in.HeightTolerance) +
                                 ": подберите радиальный канал hк или провод, чтобы высоты совпали.",
                             height + "."));
    const std::string discs = "Катушек nкат = " + std::to_string(l.DiscCount);
    r.Checks.push_back(WarningIf("nkat", l.DiscCount < in.MinDiscs,
                             discs + ", меньше " + std::to_string(in.MinDiscs) +
                                 ": поле рассеяния неравномерно; выберите провод меньшей ширины.",
                             discs + "."));
    const std::string voltage = "Напряжение между катушками Uкат = " + Shown(r.DiscVoltage) + " В";
    r.Checks.push_back(WarningIf("Ukat", r.DiscVoltage > in.MaxDiscVoltage,
                             voltage + " выше " + Shown(in.MaxDiscVoltage) +
                                 " В: усильте изоляцию провода или уменьшите число витков в катушке.",
                             voltage + " не выше " + Shown(in.MaxDiscVoltage) + " В."));
    const std::string radial = "Радиальный размер катушки " + Shown(l.RadialSize * 1000) + " мм";
    r.Checks.push_back(WarningIf("aob", l.RadialSize > in.MaxRadialSize + Slack,
                             radial + " больше " + Shown(in.MaxRadialSize * 1000) +
                                 " мм: широкая катушка плохо охлаждается; возьмите больше катушек или параллельных "
                                 "проводов по высоте.",
                             radial + "."));
    const std::string channel = "Радиальный канал hк = " + Shown(in.Channel * 1000) + " мм";
    r.Checks.push_back(WarningIf("hk", in.Channel < in.MinChannel - Slack,
                             channel + " меньше " + Shown(in.MinChannel * 1000) + " мм, наименьшего по учебнику.",
                             channel + "."));
    return r;
}
