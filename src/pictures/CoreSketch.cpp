#include "CoreSketch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontMetricsF>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "FinitePositive.h"
#include "LimbDrawing.h"
#include "PictureText.h"

namespace {

// More limbs or packs than a drawing can tell apart come from no design of these stages.
constexpr int MostLimbs = 9;
constexpr std::size_t MostPacks = 40;
constexpr double PackNumberGap = 18;  // px from the circle to the packs' numbers
constexpr double PackNumberRoom = PackNumberGap + 16;

// The windings' diameters, where stages 3 and 4 computed them.
struct TWindingDiameters {
    double LvInner = 0, LvOuter = 0, HvInner = 0, HvOuter = 0;
};

// The core in m: limb axes at multiples of the pitch about the middle, heights from the lower
// yoke's upper face.
struct TCore {
    int Limbs = 3;
    double Pitch = 0, LimbWidth = 0, Window = 0, Yoke = 0, Diameter = 0;
    double WindingBottom = 0, WindingTop = 0;
    std::optional<TWindingDiameters> Windings;
    std::vector<TCorePack> Packs;

    double Axis(int limb) const { return (limb - (Limbs - 1) / 2.0) * Pitch; }
    // Half the width of the front view: the outer limb's windings, or the yoke's end.
    double HalfWidth() const
    {
        const double outer = Windings ? std::max(Windings->HvOuter, LimbWidth) : LimbWidth;
        return Axis(Limbs - 1) + outer / 2;
    }
};

std::optional<TWindingDiameters> WindingsOf(const TDesign& design, double diameter)
{
    if (!design.LvWinding || !design.HvWinding)
        return std::nullopt;
    const TWindingDiameters w{design.LvWinding->Result.InnerDiameter, design.LvWinding->Result.OuterDiameter,
                              design.HvWinding->Result.InnerDiameter, design.HvWinding->Result.OuterDiameter};
    const bool ordered = FinitePositive(w.LvInner) && diameter <= w.LvInner && w.LvInner <= w.LvOuter &&
                         w.LvOuter <= w.HvInner && w.HvInner <= w.HvOuter && w.HvOuter < 100 * diameter;
    return ordered ? std::optional(w) : std::nullopt;
}

std::optional<TCore> CoreOf(const TDesign& design)
{
    if (!design.MagneticSystem || design.State(TStage::MagneticSystem) != TStageState::Computed)
        return std::nullopt;
    const TMagneticSystemStage& stage = *design.MagneticSystem;
    TCore core;
    core.Limbs = stage.Input.Limbs;
    core.Pitch = stage.Result.LimbPitch;
    core.Window = stage.Result.LimbLength;
    core.Yoke = stage.Result.YokeWidth;
    core.Diameter = stage.Input.LimbDiameter;
    core.WindingBottom = stage.Input.WindingToYoke;
    core.WindingTop = stage.Input.WindingToYoke + stage.Input.WindingHeight;
    core.Packs = stage.Result.Packs;
    if (core.Limbs < 1 || core.Limbs > MostLimbs || core.Packs.empty() || core.Packs.size() > MostPacks)
        return std::nullopt;
    const double d = core.Diameter;
    for (double v : {d, core.Pitch, core.Window, core.Yoke})
        if (!FinitePositive(v))
            return std::nullopt;
    if (core.Pitch > 100 * d || core.Window > 200 * d || core.Yoke > 2 * d || !(core.WindingBottom >= 0) ||
        !(core.WindingTop <= core.Window) || !(core.WindingTop > core.WindingBottom))
        return std::nullopt;
    double width = d, height = 0;
    for (const TCorePack& pack : core.Packs) {
        if (!FinitePositive(pack.Width) || !(pack.Width < width) || !(pack.HalfHeight > height) ||
            !(pack.HalfHeight <= d / 2 * (1 + 1e-9)))
            return std::nullopt;
        width = pack.Width;
        height = pack.HalfHeight;
    }
    core.LimbWidth = core.Packs.front().Width;
    core.Windings = WindingsOf(design, d);
    return core;
}

using TScale = TDrawingScale;

void DrawWindings(QPainter& painter, const TCore& c, const TScale& P)
{
    const TWindingDiameters& w = *c.Windings;
    for (int limb = 0; limb < c.Limbs; ++limb)
        for (double side : {-1.0, 1.0})
            for (const auto& [inner, outer, rising] :
                 {std::tuple{w.LvInner, w.LvOuter, false}, std::tuple{w.HvInner, w.HvOuter, true}}) {
                const double axis = c.Axis(limb);
                const QRectF rect = P.Rect(axis + side * inner / 2, c.WindingBottom, axis + side * outer / 2,
                                           c.WindingTop);
                WindingCut(painter, rect, rising);
            }
}

// The front view: yokes, limbs, windings, the limbs' axes, and the dimensions around it.
void DrawFrontView(QPainter& painter, const TCore& c, const TScale& P, char32_t decimalMark)
{
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    const double yokeEnd = c.Axis(c.Limbs - 1) + c.LimbWidth / 2;
    const QRectF upper = P.Rect(-yokeEnd, c.Window, yokeEnd, c.Window + c.Yoke);
    const QRectF lower = P.Rect(-yokeEnd, -c.Yoke, yokeEnd, 0);
    SteelCut(painter, upper);
    SteelCut(painter, lower);
    for (int limb = 0; limb < c.Limbs; ++limb)
        SteelCut(painter, P.Rect(c.Axis(limb) - c.LimbWidth / 2, 0, c.Axis(limb) + c.LimbWidth / 2, c.Window));
    // The core's outline: the yokes and each limb's sides in the window.
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(upper);
    painter.drawRect(lower);
    for (int limb = 0; limb < c.Limbs; ++limb)
        for (double side : {-1.0, 1.0})
            painter.drawLine(P(c.Axis(limb) + side * c.LimbWidth / 2, 0), P(c.Axis(limb) + side * c.LimbWidth / 2, c.Window));
    if (c.Windings)
        DrawWindings(painter, c, P);
    for (int limb = 0; limb < c.Limbs; ++limb)
        ThinLine(painter, P(c.Axis(limb), -c.Yoke) + QPointF(0, 6), P(c.Axis(limb), c.Window + c.Yoke) - QPointF(0, 6),
                 Qt::DashDotLine);

    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    painter.setPen(Qt::black);
    // The pitch between the limbs' axes, above the upper yoke: on every span, or once over them
    // all where a span is too short for its text.
    const QString pitch = "C = " + mm(c.Pitch);
    const double pitchY = upper.top() - line;
    const bool everySpan = metrics.horizontalAdvance(pitch) + 2 * ArrowLength < c.Pitch * P.PixelsPerMetre;
    for (int limb = 0; limb + 1 < c.Limbs; ++limb) {
        const QPointF a(P(c.Axis(limb), 0).x(), pitchY), b(P(c.Axis(limb + 1), 0).x(), pitchY);
        ThinLine(painter, QPointF(a.x(), upper.top()), a - QPointF(0, 4));
        ThinLine(painter, QPointF(b.x(), upper.top()), b - QPointF(0, 4));
        DimensionLine(painter, a, b);
        if (everySpan)
            Label(painter, (a + b) / 2 - QPointF(0, line / 2), pitch);
    }
    if (!everySpan && c.Limbs > 1)
        Label(painter, QPointF(P(0, 0).x(), pitchY - line / 2), pitch);

    // Right: the upper yoke's height and the limb's; left: the windings' height. The texts read
    // upwards beside their lines; the yoke's goes inside its line where the two would meet.
    const double right = P(c.HalfWidth(), 0).x() + 3 * ArrowLength;
    for (double y : {c.Window + c.Yoke, c.Window, 0.0})
        ThinLine(painter, QPointF(upper.right(), P(0, y).y()), QPointF(right + 4, P(0, y).y()));
    DimensionLine(painter, QPointF(right, P(0, 0).y()), QPointF(right, P(0, c.Window).y()));
    DimensionLine(painter, QPointF(right, P(0, c.Window).y()), QPointF(right, P(0, c.Window + c.Yoke).y()));
    const QString limbText = "lс = " + mm(c.Window), yokeText = "hя = " + mm(c.Yoke);
    const double textX = right + line / 2 + 1;
    UprightLabel(painter, QPointF(textX, P(0, c.Window / 2).y()), limbText);
    const double apart = (c.Window + c.Yoke) / 2 * P.PixelsPerMetre;
    const double needed = (metrics.horizontalAdvance(limbText) + metrics.horizontalAdvance(yokeText)) / 2 + 8;
    UprightLabel(painter, QPointF(apart >= needed ? textX : right - line / 2 - 1, P(0, c.Window + c.Yoke / 2).y()),
                 yokeText);
    if (c.Windings) {
        const double left = P(-c.HalfWidth(), 0).x() - 3 * ArrowLength;
        const double outer = P(c.Axis(0) - c.Windings->HvOuter / 2, 0).x();
        for (double y : {c.WindingBottom, c.WindingTop})
            ThinLine(painter, QPointF(outer, P(0, y).y()), QPointF(left - 4, P(0, y).y()));
        DimensionLine(painter, QPointF(left, P(0, c.WindingBottom).y()), QPointF(left, P(0, c.WindingTop).y()));
        UprightLabel(painter, QPointF(left - line / 2 - 1, P(0, (c.WindingBottom + c.WindingTop) / 2).y()),
                     "l1 = " + mm(c.WindingTop - c.WindingBottom));
    }
}

// Every pack's number, as the table lists it, right of the circle, each led to its band in the
// upper half; the numbers kept a line apart where the thin outer bands crowd.
void NumberPacks(QPainter& painter, const TCore& c, const TScale& P)
{
    const QFontMetricsF metrics(painter.font());
    const double column = P(c.Diameter / 2, 0).x() + PackNumberGap;
    double next = -1e9;
    double below = 0;
    std::vector<std::pair<QPointF, double>> leaders;  // the band's edge, the number's height
    for (const TCorePack& pack : c.Packs) {
        leaders.push_back({P(pack.Width / 2, (below + pack.HalfHeight) / 2), 0});
        below = pack.HalfHeight;
    }
    // From the top down, the outermost pack first.
    for (auto it = leaders.rbegin(); it != leaders.rend(); ++it) {
        it->second = std::max(it->first.y(), next);
        next = it->second + metrics.lineSpacing();
    }
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        const auto& [edge, y] = leaders[i];
        ThinLine(painter, edge, QPointF(column - 2, y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(column, y - metrics.height() / 2, PackNumberGap, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(i + 1));
    }
}

// The stepped section inside its circle; each pack's width on it where its band holds the text.
void DrawSection(QPainter& painter, const TCore& c, const TScale& P, char32_t decimalMark)
{
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    const QFontMetricsF metrics(painter.font());
    // The widest pack whole across the middle, every other one in two halves above and below it.
    double below = 0;
    for (const TCorePack& pack : c.Packs) {
        const double w = pack.Width / 2, h = pack.HalfHeight;
        const std::vector<QRectF> parts = below == 0 ? std::vector{P.Rect(-w, -h, w, h)}
                                                     : std::vector{P.Rect(-w, below, w, h), P.Rect(-w, -h, w, -below)};
        for (const QRectF& part : parts) {
            SteelCut(painter, part);
            painter.setPen(QPen(Qt::black, 0.8));
            painter.drawRect(part);
        }
        below = h;
    }
    const double r = c.Diameter / 2;
    painter.setPen(QPen(Qt::black, 0.6, Qt::DashLine));
    painter.drawEllipse(P(0, 0), r * P.PixelsPerMetre, r * P.PixelsPerMetre);
    ThinLine(painter, P(-r, 0) - QPointF(6, 0), P(r, 0) + QPointF(6, 0), Qt::DashDotLine);
    ThinLine(painter, P(0, -r) + QPointF(0, 6), P(0, r) - QPointF(0, 6), Qt::DashDotLine);

    painter.setPen(Qt::black);
    below = 0;
    for (const TCorePack& pack : c.Packs) {
        const QString text = mm(pack.Width);
        const double band = (pack.HalfHeight - below) * P.PixelsPerMetre;
        const double middle = below == 0 ? 0 : (below + pack.HalfHeight) / 2;
        if (band >= metrics.height() && metrics.horizontalAdvance(text) + 4 <= pack.Width * P.PixelsPerMetre)
            Label(painter, P(0, middle), text);
        below = pack.HalfHeight;
    }
    NumberPacks(painter, c, P);
    // The circle's diameter below it.
    const double y = P(0, -r).y() + metrics.lineSpacing();
    for (double x : {-r, r})
        ThinLine(painter, P(x, 0), QPointF(P(x, 0).x(), y + 4));
    DimensionLine(painter, QPointF(P(-r, 0).x(), y), QPointF(P(r, 0).x(), y));
    Label(painter, QPointF(P(0, 0).x(), y), "dн = " + mm(c.Diameter));
}

std::vector<TValueLine> PackLines(const TDesign& design, const TCore& c, char32_t decimalMark)
{
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    std::vector<TValueLine> lines{{"Пакеты a × b, мм", true}};
    for (std::size_t i = 0; i < c.Packs.size(); ++i)
        lines.push_back({QString::number(i + 1) + ":  " + mm(c.Packs[i].Width) + " × " + mm(c.Packs[i].Thickness)});
    const TMagneticSystemResult& r = design.MagneticSystem->Result;
    lines.push_back({"Пф = " + PictureNumber(1e4 * r.SteppedArea, decimalMark) + " см²"});
    lines.push_back({"kкр = " + PictureNumber(r.FillFactor, decimalMark)});
    return lines;
}

// Where the parts stand: the front view's and the section's scales, and the pack table's corner.
struct TLayout {
    TScale Front, Section;
    QPointF Table;
};

// The front view centred in place, its dimensions around it.
TScale FrontIn(const TCore& c, const QRectF& place, const QFontMetricsF& metrics)
{
    // Each side's dimension line with its upright text.
    const double room = 3 * ArrowLength + metrics.lineSpacing() + 4;
    const double left = c.Windings ? room : 0;
    const double right = room;
    const double top = c.Limbs > 1 ? 2 * metrics.lineSpacing() : 0;
    const double width = 2 * c.HalfWidth(), height = c.Window + 2 * c.Yoke;
    TScale F;
    F.PixelsPerMetre = std::min((place.width() - left - right) / width, (place.height() - top) / height);
    F.OriginX = place.left() + left + (place.width() - left - right - width * F.PixelsPerMetre) / 2 +
                c.HalfWidth() * F.PixelsPerMetre;
    F.OriginY = place.top() + top + (place.height() - top - height * F.PixelsPerMetre) / 2 +
                (c.Window + c.Yoke) * F.PixelsPerMetre;
    return F;
}

// The section's circle at the top of place, centred across it, with room below for dн.
TScale SectionIn(const TCore& c, const QRectF& place, double line)
{
    TScale S;
    // Room on the right for the packs' numbers, and as much on the left to keep it centred.
    S.PixelsPerMetre =
        std::min(place.width() - 2 * ArrowLength - 2 * PackNumberRoom, place.height() - 2.5 * line) / c.Diameter;
    S.OriginX = place.center().x();
    S.OriginY = place.top() + c.Diameter / 2 * S.PixelsPerMetre;
    return S;
}

// Of the three arrangements (the section over the table right of the front view, the section
// beside the table there, or both under the front view) the one that draws the front view
// largest with a section of some size; none when nothing fits. A table longer than its place is
// cut off at the area's edge.
std::optional<TLayout> BestLayout(const QPainter& painter, const TCore& c, const QRectF& inner, QSizeF table)
{
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    const double tableWidth = table.width() + 12;
    const auto below = [&](const TScale& S) { return S(0, -c.Diameter / 2).y() + 2 * line; };
    std::vector<TLayout> layouts;
    {
        const double side = std::max(tableWidth, inner.width() * 0.25);
        const QRectF front(inner.left(), inner.top(), inner.width() - side - SketchMargin, inner.height());
        const double height = std::max(inner.height() - table.height(), 0.45 * inner.height());
        const TScale S = SectionIn(c, QRectF(front.right() + SketchMargin, inner.top(), side, height), line);
        layouts.push_back({FrontIn(c, front, metrics), S, QPointF(front.right() + SketchMargin + 6, below(S))});
    }
    {
        const double circle = std::min(inner.height(), inner.width() * 0.25);
        const double side = circle + tableWidth;
        const QRectF front(inner.left(), inner.top(), inner.width() - side - SketchMargin, inner.height());
        const TScale S = SectionIn(c, QRectF(front.right() + SketchMargin, inner.top(), circle, inner.height()), line);
        layouts.push_back({FrontIn(c, front, metrics), S, QPointF(inner.right() - tableWidth + 6, inner.top())});
    }
    {
        const double low = std::clamp(table.height(), 0.3 * inner.height(), 0.45 * inner.height());
        const QRectF front(inner.left(), inner.top(), inner.width(), inner.height() - low - SketchMargin);
        const QRectF section(inner.left(), inner.bottom() - low, inner.width() - tableWidth, low);
        const TScale S = SectionIn(c, section, line);
        layouts.push_back({FrontIn(c, front, metrics), S,
                           QPointF(S.OriginX + c.Diameter / 2 * S.PixelsPerMetre + 2 * ArrowLength, section.top())});
    }
    constexpr double SmallestCircle = 40;  // px
    std::optional<TLayout> best;
    for (bool roomy : {true, false}) {
        for (const TLayout& layout : layouts)
            if (layout.Front.PixelsPerMetre > 0 && layout.Section.PixelsPerMetre > 0 &&
                (!roomy || layout.Section.PixelsPerMetre * c.Diameter >= SmallestCircle) &&
                (!best || layout.Front.PixelsPerMetre > best->Front.PixelsPerMetre))
                best = layout;
        if (best)
            return best;
    }
    return best;
}

}  // namespace

bool DrawCoreSketch(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    const std::optional<TCore> found = CoreOf(design);
    if (!found || area.width() < 160 || area.height() < 120)
        return false;
    const TCore& c = *found;
    const std::vector<TValueLine> table = PackLines(design, c, decimalMark);
    const std::optional<TLayout> layout = BestLayout(painter, c, area.adjusted(SketchMargin, SketchMargin, -SketchMargin, -SketchMargin),
                                                     ValueLinesSize(painter, table));
    if (!layout)
        return false;
    painter.save();
    // Texts keep their size however small the drawing: they must not spill out of its place.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFrontView(painter, c, layout->Front, decimalMark);
    DrawSection(painter, c, layout->Section, decimalMark);
    DrawValueLines(painter, layout->Table, table);
    painter.restore();
    return true;
}
