#include "LimbDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QFontMetricsF>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "PictureText.h"

namespace {

using TScale = TDrawingScale;

// The core: the limb and the two yokes, cut off at the lines between the phases.
void DrawCore(QPainter& painter, const TLimbDrawing& s, const TScale& P)
{
    const QRectF upperYoke = P.Rect(-s.PhaseLine, s.Window, s.PhaseLine, s.Window + s.Yoke);
    const QRectF lowerYoke = P.Rect(-s.PhaseLine, -s.Yoke, s.PhaseLine, 0);
    for (const QRectF& part : {upperYoke, lowerYoke, P.Rect(-s.Limb, 0, s.Limb, s.Window)})
        SteelCut(painter, part);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawLine(upperYoke.topLeft(), upperYoke.topRight());
    painter.drawLine(lowerYoke.bottomLeft(), lowerYoke.bottomRight());
    for (double side : {-1.0, 1.0}) {
        painter.drawLine(P(side * s.Limb, 0), P(side * s.Limb, s.Window));
        painter.drawLine(P(side * s.Limb, 0), P(side * s.PhaseLine, 0));
        painter.drawLine(P(side * s.Limb, s.Window), P(side * s.PhaseLine, s.Window));
        for (const QRectF& yoke : {upperYoke, lowerYoke}) {
            const double x = side < 0 ? yoke.left() : yoke.right();
            BreakLine(painter, QPointF(x, yoke.top()), QPointF(x, yoke.bottom()));
        }
    }
    ThinLine(painter, P(0, -s.Yoke) + QPointF(0, 6), P(0, s.Window + s.Yoke) - QPointF(0, 6), Qt::DashDotLine);
}

// The windings on both sides of the limb, with their centre lines and the lines halfway to the
// next phase.
void DrawWindings(QPainter& painter, const TLimbDrawing& s, const TScale& P)
{
    for (double side : {-1.0, 1.0}) {
        for (const TLimbDrawing::TBand& band : s.Bands) {
            WindingCut(painter, P.Rect(side * band.Inner, band.Bottom, side * band.Outer, band.Top), band.Rising);
        }
        for (double radius : s.CentreLines)
            ThinLine(painter, P(side * radius, s.WindingBottom) + QPointF(0, 6),
                     P(side * radius, s.WindingTop) - QPointF(0, 6), Qt::DashDotLine);
        ThinLine(painter, P(side * s.PhaseLine, 0), P(side * s.PhaseLine, s.Window), Qt::DashDotLine);
    }
}

// The limb's edges and the phase lines run the window's height already; a winding's edge is
// extended to the dimension line.
bool RunsTheWindow(const TLimbDrawing& s, double x)
{
    const double r = std::abs(x);
    return r == 0 || r == s.Limb || r == s.PhaseLine;
}

// A mark's name needs a line of its own between the windings and the yoke: clear of both, and of
// the marks at other heights there.
bool MarkHasRoom(const TLimbDrawing& s, const TScale& P, const TLimbDrawing::TRadialMark& m, double lineSpacing)
{
    const double room = (m.Upper ? s.Window - s.WindingTop : s.WindingBottom) * P.PixelsPerMetre;
    if (std::min(m.At, 1 - m.At) * room < lineSpacing / 2)
        return false;
    for (const TLimbDrawing::TRadialMark& other : s.Marks)
        if (other.Upper == m.Upper && other.At != m.At && std::abs(other.At - m.At) * room < lineSpacing)
            return false;
    return true;
}

void DrawRadialMark(QPainter& painter, const TLimbDrawing& s, const TScale& P, const TLimbDrawing::TRadialMark& m)
{
    const double windingEnd = m.Upper ? s.WindingTop : s.WindingBottom;
    const double yoke = m.Upper ? s.Window : 0;
    const double y = windingEnd + m.At * (yoke - windingEnd);
    const QPointF pastLine(0, m.Upper ? -3 : 3);
    for (double x : {m.From, m.To})
        if (!RunsTheWindow(s, x))
            ThinLine(painter, P(x, windingEnd), P(x, y) + pastLine);
    DimensionLine(painter, P(m.From, y), P(m.To, y));
    // A name too wide for its span stands beside it, towards the axis: the drawing's outer edges
    // have no room for it.
    const double left = std::min(m.From, m.To);
    const double right = std::max(m.From, m.To);
    const double width = (right - left) * P.PixelsPerMetre;
    const QPointF aside(2.5 * ArrowLength, 0);
    if (QFontMetricsF(painter.font()).horizontalAdvance(m.Name) + 2 * ArrowLength + 4 < width)
        Label(painter, P((left + right) / 2, y), m.Name);
    else if (left + right < 0)
        Label(painter, P(right, y) + aside, m.Name, TLabelAnchor::Left);
    else
        Label(painter, P(left, y) - aside, m.Name, TLabelAnchor::Right);
}

// The diameters across the limb, the heights right of the phase line, and the radial marks.
void DrawDimensions(QPainter& painter, const TLimbDrawing& s, const TScale& P, double heightX)
{
    const QFontMetricsF metrics(painter.font());
    const double height = s.WindingTop - s.WindingBottom;
    double closest = height;
    for (const TLimbDrawing::TDiameter& d : s.Diameters)
        for (const TLimbDrawing::TDiameter& other : s.Diameters)
            if (&d != &other)
                closest = std::min(closest, std::abs(d.At - other.At) * height);
    for (const TLimbDrawing::TDiameter& d : s.Diameters) {
        const bool fits = metrics.horizontalAdvance(d.Text) + 2 * ArrowLength < d.Value * P.PixelsPerMetre;
        if (!fits || closest * P.PixelsPerMetre < metrics.lineSpacing() + 2)
            continue;
        const double y = s.WindingBottom + d.At * height;
        DimensionLine(painter, P(-d.Value / 2, y), P(d.Value / 2, y));
        Label(painter, P(0, y), d.Text);
    }

    const auto atHeight = [&](double y) { return QPointF(heightX, P(0, y).y()); };
    const double outermost = s.Bands.empty() ? s.Limb : s.Bands.back().Outer;
    for (double y : {s.WindingBottom, s.WindingTop})
        ThinLine(painter, P(outermost, y), atHeight(y) + QPointF(4, 0));
    ThinLine(painter, P(s.PhaseLine, s.Window), atHeight(s.Window) + QPointF(4, 0));
    DimensionLine(painter, atHeight(s.WindingBottom), atHeight(s.WindingTop));
    DimensionLine(painter, atHeight(s.WindingTop), atHeight(s.Window));
    Label(painter, atHeight((s.WindingBottom + s.WindingTop) / 2) + QPointF(3, 0), s.HeightText, TLabelAnchor::Left);
    Label(painter, atHeight((s.WindingTop + s.Window) / 2) + QPointF(3, 0), s.GapText, TLabelAnchor::Left);

    for (const TLimbDrawing::TRadialMark& mark : s.Marks)
        if (MarkHasRoom(s, P, mark, metrics.lineSpacing()))
            DrawRadialMark(painter, s, P, mark);
}

// A name may stand a little wider than its part, but never over a name drawn before it: the
// names come first to last as they matter.
void DrawNames(QPainter& painter, const TLimbDrawing& s, const TScale& P)
{
    const QFontMetricsF metrics(painter.font());
    const double y = P(0, s.WindingBottom + 0.2 * (s.WindingTop - s.WindingBottom)).y();
    std::vector<std::pair<double, double>> taken;  // px, the spans of the names drawn
    for (const TLimbDrawing::TName& name : s.Names) {
        const double width = metrics.horizontalAdvance(name.Text) + 4;  // as Label boxes it
        const double centre = P((name.Inner + name.Outer) / 2, 0).x();
        const double left = centre - width / 2, right = centre + width / 2;
        const bool clear = std::none_of(taken.begin(), taken.end(), [&](const std::pair<double, double>& span) {
            return left < span.second + 2 && span.first < right + 2;
        });
        if (!clear || width - 4 > (name.Outer - name.Inner) * P.PixelsPerMetre + 8)
            continue;
        Label(painter, QPointF(centre, y), name.Text);
        taken.emplace_back(left, right);
    }
    Label(painter, P((s.Limb + s.PhaseLine) / 2, s.Window + s.Yoke / 2), "Ярмо");
}

}  // namespace

bool DrawLimb(QPainter& painter, const QRectF& area, const TLimbDrawing& s)
{
    if (area.isEmpty())
        return false;
    // Right of the drawing: the heights with their texts, then the table.
    const QFontMetricsF metrics(painter.font());
    // The table in columns where it is taller than the area.
    const double tableHeight = area.height() - 2 * SketchMargin;
    const double tableWidth = ValueColumnsWidth(painter, s.Table, tableHeight, SketchMargin);
    const double heightsRoom = 4 * ArrowLength + 4 + metrics.horizontalAdvance("l0 = 00000");
    const double drawingWidth = area.width() - tableWidth - 3 * SketchMargin - heightsRoom;
    const double drawingHeight = area.height() - 2 * SketchMargin;
    const double modelHeight = s.Window + 2 * s.Yoke;
    TScale P;
    P.PixelsPerMetre = std::min(drawingWidth / (2 * s.PhaseLine), drawingHeight / modelHeight);
    if (!(P.PixelsPerMetre > 0))
        return false;
    P.OriginX = area.left() + SketchMargin + s.PhaseLine * P.PixelsPerMetre;
    P.OriginY = area.top() + SketchMargin + (drawingHeight + modelHeight * P.PixelsPerMetre) / 2 - s.Yoke * P.PixelsPerMetre;
    const double heightX = P(s.PhaseLine, 0).x() + 4 * ArrowLength;

    painter.save();
    // Texts keep their size however small the drawing: they must not spill out of its place.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCore(painter, s, P);
    DrawWindings(painter, s, P);
    painter.setPen(Qt::black);
    DrawDimensions(painter, s, P, heightX);
    DrawNames(painter, s, P);
    DrawValueColumns(painter, QPointF(heightX + heightsRoom - 4 * ArrowLength + SketchMargin, area.top() + SketchMargin), s.Table,
                     tableHeight, SketchMargin);
    painter.restore();
    return true;
}

QString SketchMillimetres(double metres, char32_t decimalMark)
{
    return PictureNumber(metres * 1000, decimalMark);
}
