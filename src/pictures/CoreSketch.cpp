#include "CoreSketch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontMetricsF>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "LimbDrawing.h"
#include "PictureText.h"
#include "PictureView.h"

namespace {

constexpr double Margin = 8;  // px
// More limbs or packs than a drawing can tell apart come from no design of these stages.
constexpr int MostLimbs = 9;
constexpr std::size_t MostPacks = 40;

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

bool FinitePositive(double v)
{
    return std::isfinite(v) && v > 0;
}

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
    // The pitch between the limbs' axes, above the upper yoke.
    const double pitchY = upper.top() - line;
    for (int limb = 0; limb + 1 < c.Limbs; ++limb) {
        const QPointF a(P(c.Axis(limb), 0).x(), pitchY), b(P(c.Axis(limb + 1), 0).x(), pitchY);
        ThinLine(painter, QPointF(a.x(), upper.top()), a - QPointF(0, 4));
        ThinLine(painter, QPointF(b.x(), upper.top()), b - QPointF(0, 4));
        DimensionLine(painter, a, b);
        Label(painter, (a + b) / 2 - QPointF(0, line / 2), "C = " + mm(c.Pitch));
    }
    // Right: the upper yoke's height and the limb's; left: the windings' height.
    const double right = P(c.HalfWidth(), 0).x() + 3 * ArrowLength;
    const double edge = upper.right();
    for (double y : {c.Window + c.Yoke, c.Window, 0.0})
        ThinLine(painter, QPointF(edge, P(0, y).y()), QPointF(right + 4, P(0, y).y()));
    DimensionLine(painter, QPointF(right, P(0, 0).y()), QPointF(right, P(0, c.Window).y()));
    DimensionLine(painter, QPointF(right, P(0, c.Window).y()), QPointF(right, P(0, c.Window + c.Yoke).y()));
    Label(painter, QPointF(right + 3, P(0, c.Window / 2).y()), "lс = " + mm(c.Window), TLabelAnchor::Left);
    Label(painter, QPointF(right + 3, P(0, c.Window + c.Yoke / 2).y()), "hя = " + mm(c.Yoke), TLabelAnchor::Left);
    if (c.Windings) {
        const double left = P(-c.HalfWidth(), 0).x() - 3 * ArrowLength;
        const double outer = P(c.Axis(0) - c.Windings->HvOuter / 2, 0).x();
        for (double y : {c.WindingBottom, c.WindingTop})
            ThinLine(painter, QPointF(outer, P(0, y).y()), QPointF(left - 4, P(0, y).y()));
        DimensionLine(painter, QPointF(left, P(0, c.WindingBottom).y()), QPointF(left, P(0, c.WindingTop).y()));
        Label(painter, QPointF(left - 3, P(0, (c.WindingBottom + c.WindingTop) / 2).y()), "l1 = " +
              mm(c.WindingTop - c.WindingBottom), TLabelAnchor::Right);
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

}  // namespace

bool DrawCoreSketch(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    const std::optional<TCore> found = CoreOf(design);
    if (!found || area.width() < 160 || area.height() < 120)
        return false;
    const TCore& c = *found;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    const std::vector<TValueLine> table = PackLines(design, c, decimalMark);

    // The front view on the left; the section over the pack table on the right, as wide as the
    // table needs and no less than a quarter of the place.
    const double sideWidth = std::max(ValueLinesSize(painter, table).width() + 12, area.width() * 0.25);
    const QRectF front(area.left() + Margin, area.top() + Margin, area.width() - sideWidth - 3 * Margin,
                       area.height() - 2 * Margin);
    const QRectF side(front.right() + Margin, front.top(), sideWidth, front.height());

    const double leftRoom =
        c.Windings ? 3 * ArrowLength + 10 + metrics.horizontalAdvance("l1 = " + mm(c.WindingTop - c.WindingBottom))
                   : 0;
    const double rightRoom = 3 * ArrowLength + 10 +
                             std::max(metrics.horizontalAdvance("lс = " + mm(c.Window)),
                                      metrics.horizontalAdvance("hя = " + mm(c.Yoke)));
    const double topRoom = c.Limbs > 1 ? 2 * line : 0;
    const double modelHeight = c.Window + 2 * c.Yoke;
    TScale F;
    F.PixelsPerMetre = std::min((front.width() - leftRoom - rightRoom) / (2 * c.HalfWidth()),
                                (front.height() - topRoom) / modelHeight);
    TScale S;
    S.PixelsPerMetre =
        std::min(side.width() - 2 * ArrowLength, side.height() - ValueLinesSize(painter, table).height() - 2.5 * line) /
        c.Diameter;
    if (!(F.PixelsPerMetre > 0) || !(S.PixelsPerMetre > 0))
        return false;
    F.OriginX = front.left() + leftRoom + c.HalfWidth() * F.PixelsPerMetre;
    F.OriginY = front.top() + topRoom + (front.height() - topRoom - modelHeight * F.PixelsPerMetre) / 2 +
                (c.Window + c.Yoke) * F.PixelsPerMetre;
    S.OriginX = side.center().x();
    S.OriginY = side.top() + c.Diameter / 2 * S.PixelsPerMetre;

    painter.save();
    // Texts keep their size however small the drawing: they must not spill out of its place.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFrontView(painter, c, F, decimalMark);
    DrawSection(painter, c, S, decimalMark);
    DrawValueLines(painter, QPointF(side.left() + 6, S(0, -c.Diameter / 2).y() + 2 * line), table);
    painter.restore();
    return true;
}

QWidget* MakeCoreSketchView(const TDesign& design, QWidget* parent)
{
    return MakePictureView(
        [design](QPainter& painter, const QRectF& area) { return DrawCoreSketch(painter, area, design); },
        QSize(420, 300), parent);
}

QImage RenderCoreSketch(const TDesign& design, QSize size, double scale, char32_t decimalMark)
{
    return RenderPicture(
        [&design, decimalMark](QPainter& painter, const QRectF& area) {
            return DrawCoreSketch(painter, area, design, decimalMark);
        },
        size, scale);
}
