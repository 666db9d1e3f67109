#include "WindingConductors.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "CheckText.h"
#include "DesignErrors.h"
#include "Numbers.h"

namespace {

std::string Mm(double metres)
{
    return Shown(metres * 1000);
}

std::string Mm2(double squareMetres)
{
    return Shown(squareMetres * 1e6);
}

template <class List>
std::string SpanOf(const List& list, double (*of)(const typename List::value_type&))
{
    if (list.empty())
        return "нет";
    return Mm(of(list.front())) + "–" + Mm(of(list.back())) + " мм";
}

bool Before(const TRectangularCandidate& x, const TRectangularCandidate& y)
{
    const TRectangularConductor& a = x.Conductor;
    const TRectangularConductor& b = y.Conductor;
    return std::tuple(x.Deviation, a.AxialCount * a.RadialCount, a.Thickness, a.RadialCount, a.Width) <
           std::tuple(y.Deviation, b.AxialCount * b.RadialCount, b.Thickness, b.RadialCount, b.Width);
}

// Every conductor of the table that meets the tolerances, in the table's order. The ratio b/a
// and the turn height do not depend on the inner loops: a width or an axial count that misses
// either skips them. Each deviation only grows with the count it is tried over (the width, the
// axial and the radial count, where the sizes are positive), so the first beyond its bound ends
// that loop: what it skips would miss too.
template <class Visit>
void ForEachRectangular(const TRectangularWireSearch& search, Visit visit)
{
    const TRectangularWireTable& table = search.Table;
    const bool widthsAscending = std::is_sorted(table.Widths.begin(), table.Widths.end());
    const double tolerance = search.Tolerance + Slack;
    const bool positive = search.RequiredSection > 0 && search.TargetTurnHeight > 0 && search.Insulation >= 0;
    for (const TWireThickness& a : table.Thicknesses)
        for (const double b : table.Widths) {
            const double ratio = b / a.Thickness;
            if (!(ratio >= search.Ratio.Min * (1 - Slack)))
                continue;
            if (!(ratio <= search.Ratio.Max * (1 + Slack))) {
                if (widthsAscending && a.Thickness > 0)
                    break;
                continue;
            }
            const double section = RectangularSection(a.Thickness, b, a.CornerRadius);
            const bool growing = positive && b > 0 && section > 0;
            for (int axial = 1; axial <= table.MaxAxial; ++axial) {
                const double height = (axial * (b + search.Insulation) - search.TargetTurnHeight) / search.TargetTurnHeight;
                if (!(std::abs(height) <= tolerance)) {
                    if (growing && height > 0)
                        break;
                    continue;
                }
                for (int radial = 1; radial <= table.MaxRadial; ++radial) {
                    const double deviation = (axial * radial * section - search.RequiredSection) / search.RequiredSection;
                    if (!(std::abs(deviation) <= tolerance)) {
                        if (growing && deviation > 0)
                            break;
                        continue;
                    }
                    const TRectangularCandidate candidate =
                        RectangularDeviations(search, {a.Thickness, b, a.CornerRadius, axial, radial});
                    if (MeetsTolerances(search, candidate))
                        visit(candidate);
                }
            }
        }
}

} // namespace

double RectangularSection(double thickness, double width, double cornerRadius)
{
    return thickness * width - (4 - Pi) * cornerRadius * cornerRadius;
}

void RequireCornersFit(const TRectangularConductor& c, const std::string& winding)
{
    const double half = std::min(c.Thickness, c.Width) / 2;
    if (c.CornerRadius > half * (1 + Slack))
        throw EDesignError("Радиус закругления провода " + winding + " r = " + Mm(c.CornerRadius) +
                           " мм больше половины меньшей стороны провода " + Mm(c.Thickness) + " × " + Mm(c.Width) +
                           " мм: у провода таких углов не бывает и сечения не остается; задайте r не больше " +
                           Mm(half) + " мм или 0 — по таблице T14.");
}

void RequireRectangularChoice(const TRectangularWireTable& table, const TRectangularConductor& c,
                              const std::string& w, const TParallelCounts& counts)
{
    RequireWhole(double(table.Thicknesses.size()), "число толщин таблицы проводов", 0, MaxListSize);
    RequireWhole(double(table.Widths.size()), "число ширин таблицы проводов", 0, MaxListSize);
    if (c.Thickness == 0)
        return;
    RequirePositive(c.Thickness, {"толщина провода обмотки ", w, " a"});
    RequirePositive(c.Width, {"ширина провода обмотки ", w, " b"});
    RequireNonNegative(c.CornerRadius, {"радиус закругления провода обмотки ", w, " r"});
    RequireWhole(c.AxialCount, counts.Axial, 1, counts.MostAxial);
    RequireWhole(c.RadialCount, counts.Radial, 1, counts.MostRadial);
    RequireCornersFit(c, w);
}

TRectangularCandidate RectangularDeviations(const TRectangularWireSearch& search,
                                            const TRectangularConductor& c)
{
    TRectangularCandidate candidate{c, 0, 0, 0};
    const double section = c.AxialCount * c.RadialCount * RectangularSection(c.Thickness, c.Width, c.CornerRadius);
    candidate.SectionDeviation = (section - search.RequiredSection) / search.RequiredSection;
    candidate.HeightDeviation =
        (c.AxialCount * (c.Width + search.Insulation) - search.TargetTurnHeight) / search.TargetTurnHeight;
    candidate.Deviation = std::abs(candidate.SectionDeviation) + std::abs(candidate.HeightDeviation);
    return candidate;
}

bool MeetsTolerances(const TRectangularWireSearch& search, const TRectangularCandidate& candidate)
{
    const double ratio = candidate.Conductor.Width / candidate.Conductor.Thickness;
    return std::abs(candidate.SectionDeviation) <= search.Tolerance + Slack &&
           std::abs(candidate.HeightDeviation) <= search.Tolerance + Slack &&
           ratio >= search.Ratio.Min * (1 - Slack) && ratio <= search.Ratio.Max * (1 + Slack);
}

std::vector<TRectangularCandidate> RectangularCandidates(const TRectangularWireSearch& search)
{
    std::vector<TRectangularCandidate> found;
    ForEachRectangular(search, [&found](const TRectangularCandidate& candidate) { found.push_back(candidate); });
    std::sort(found.begin(), found.end(), Before);
    return found;
}

std::optional<TRectangularCandidate> BestRectangular(const TRectangularWireSearch& search)
{
    std::optional<TRectangularCandidate> best;
    ForEachRectangular(search, [&best](const TRectangularCandidate& candidate) {
        if (!best || Before(candidate, *best))
            best = candidate;
    });
    return best;
}

std::string NoRectangularConductorMessage(const TRectangularWireSearch& search)
{
    const TRectangularWireTable& t = search.Table;
    return "Ни один прямоугольный провод таблицы T14 не подходит: нужны сечение витка П1′ = " +
           Mm2(search.RequiredSection) + " мм² и высота витка hв1′ = " + Mm(search.TargetTurnHeight) +
           " мм при изоляции 2δ = " + Mm(search.Insulation) + " мм. Перебраны a " +
           SpanOf(t.Thicknesses, [](const TWireThickness& w) { return w.Thickness; }) + ", b " +
           SpanOf(t.Widths, [](const double& w) { return w; }) + ", nос 1–" + std::to_string(t.MaxAxial) +
           ", nрад 1–" + std::to_string(t.MaxRadial) + " с отклонениями сечения и высоты не более " +
           PercentText(search.Tolerance) + " и b/a от " + Shown(search.Ratio.Min) + " до " +
           Shown(search.Ratio.Max) +
           ". Измените число слоев обмотки НН или задайте провод и число параллельных проводов сами.";
}

std::vector<TRoundCandidate> RoundCandidates(const TRoundWireSearch& search)
{
    std::vector<TRoundCandidate> found;
    for (int parallel = 1; parallel <= search.MaxParallel; ++parallel)
        for (const double d : search.Diameters) {
            const double share = parallel * Pi * d * d / 4 / search.RequiredSection;
            if (share >= search.MinSectionShare * (1 - Slack) && share <= search.MaxSectionShare * (1 + Slack))
                found.push_back({d, parallel, share - 1});
        }
    return found;
}

std::string NoRoundConductorMessage(const TRoundWireSearch& search, std::string_view index)
{
    return "Ни один круглый провод таблицы T15 не подходит: нужно сечение витка П" + std::string(index) + "′ = " +
           Mm2(search.RequiredSection) + " мм², допустимо от " + PercentText(search.MinSectionShare) +
           " до " + PercentText(search.MaxSectionShare) + " его. Перебраны d " +
           SpanOf(search.Diameters, [](const double& d) { return d; }) + ", от 1 до " +
           std::to_string(search.MaxParallel) +
           " параллельных проводов. Задайте диаметр провода и число параллельных проводов сами.";
}
