#include "MainDimensionsSketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>

#include "DrawingMarks.h"
#include "QuantityText.h"

namespace {

constexpr double Margin = 8;  // px

const QColor SteelFill(232, 232, 232);
const QColor SteelHatch(150, 150, 150);
const QColor WindingHatch(80, 80, 80);

// The radii and heights of the drawing, in m, from the limb's axis and the lower yoke.
struct TLimbShape {
    double Limb, LvInner, LvOuter, HvInner, HvOuter, PhaseLine;  // radii
    double WindingBottom, WindingTop, Window, Yoke;               // heights
};

TLimbShape LimbShape(const TMainDimensionsStage& stage)
{
    const TMainDimensionsInput& in = stage.Input;
    const TMainDimensionsResult& r = stage.Result;
    TLimbShape s;
    s.Limb = r.NormalisedDiameter / 2;
    s.LvInner = s.Limb + in.LimbToLvGap;
    s.HvInner = r.ChannelDiameter / 2 + in.LvHvGap / 2;
    s.LvOuter = std::max(s.LvInner, r.ChannelDiameter / 2 - in.LvHvGap / 2);
    s.HvOuter = s.HvInner + in.HvWidthRatio * r.NormalisedDiameter / 2;
    s.PhaseLine = s.HvOuter + in.HvHvGap / 2;
    s.WindingBottom = in.WindingToYoke;
    s.WindingTop = in.WindingToYoke + r.WindingHeight;
    s.Window = r.WindingHeight + 2 * in.WindingToYoke;
    s.Yoke = 0.3 * r.NormalisedDiameter;  // drawn only, not a dimension of this stage
    return s;
}

bool Drawable(const TMainDimensionsStage& stage)
{
    const TMainDimensionsResult& r = stage.Result;
    const TMainDimensionsInput& in = stage.Input;
    for (double v : {r.NormalisedDiameter, r.ChannelDiameter, r.WindingHeight})
        if (!std::isfinite(v) || v <= 0)
            return false;
    for (double v : {in.LimbToLvGap, in.LvHvGap, in.WindingToYoke, in.HvHvGap, in.HvWidthRatio})
        if (!std::isfinite(v) || v < 0)
            return false;
    return r.ChannelDiameter < 100 * r.NormalisedDiameter && r.WindingHeight < 100 * r.NormalisedDiameter;
}

QString Millimetres(double metres, char32_t mark)
{
    const double millimetres = metres * 1000;
    return std::isfinite(millimetres) ? QString::fromStdString(FormatQuantity(millimetres, 5, mark))
                                      : QStringLiteral("—");
}

// Metres of the drawing to the painter's pixels.
struct TScale {
    double AxisX = 0, BaseY = 0, PixelsPerMetre = 0;

    QPointF operator()(double x, double y) const { return {AxisX + x * PixelsPerMetre, BaseY - y * PixelsPerMetre}; }
    QRectF Rect(double x1, double y1, double x2, double y2) const
    {
        return QRectF((*this)(x1, y2), (*this)(x2, y1)).normalized();
    }
};

// The core: the limb and the two yokes, cut off at the lines between the phases.
void DrawCore(QPainter& painter, const TLimbShape& s, const TScale& P)
{
    const QRectF upperYoke = P.Rect(-s.PhaseLine, s.Window, s.PhaseLine, s.Window + s.Yoke);
    const QRectF lowerYoke = P.Rect(-s.PhaseLine, -s.Yoke, s.PhaseLine, 0);
    for (const QRectF& part : {upperYoke, lowerYoke, P.Rect(-s.Limb, 0, s.Limb, s.Window)}) {
        painter.fillRect(part, SteelFill);
        Hatch(painter, part, 7, true, SteelHatch);
    }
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

// The windings on both sides of the limb, with the centre lines of the channel between them and
// the lines halfway to the next phase.
void DrawWindings(QPainter& painter, const TLimbShape& s, const TScale& P, double channelDiameter)
{
    for (double side : {-1.0, 1.0}) {
        const QRectF lv = P.Rect(side * s.LvInner, s.WindingBottom, side * s.LvOuter, s.WindingTop);
        const QRectF hv = P.Rect(side * s.HvInner, s.WindingBottom, side * s.HvOuter, s.WindingTop);
        painter.fillRect(lv, Qt::white);
        painter.fillRect(hv, Qt::white);
        Hatch(painter, lv, 4, false, WindingHatch);
        Hatch(painter, hv, 4, true, WindingHatch);
        painter.setPen(QPen(Qt::black, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(lv);
        painter.drawRect(hv);
        ThinLine(painter, P(side * channelDiameter / 2, s.WindingBottom) + QPointF(0, 6),
                 P(side * channelDiameter / 2, s.WindingTop) - QPointF(0, 6), Qt::DashDotLine);
        ThinLine(painter, P(side * s.PhaseLine, 0), P(side * s.PhaseLine, s.Window), Qt::DashDotLine);
    }
}

// The diameters across the limb and the heights right of the phase line, written on their lines;
// the channels, too narrow for a text, named by their symbols.
template <typename TMillimetres>
void DrawDimensions(QPainter& painter, const TLimbShape& s, const TScale& P, const TMainDimensionsStage& stage,
                    double heightX, TMillimetres mm)
{
    const TMainDimensionsResult& r = stage.Result;
    const double dnY = s.WindingBottom + 0.55 * r.WindingHeight;
    const double d12Y = s.WindingBottom + 0.85 * r.WindingHeight;
    DimensionLine(painter, P(-s.Limb, dnY), P(s.Limb, dnY));
    Label(painter, P(0, dnY), "dн = " + mm(r.NormalisedDiameter));
    DimensionLine(painter, P(-r.ChannelDiameter / 2, d12Y), P(r.ChannelDiameter / 2, d12Y));
    Label(painter, P(0, d12Y), "d12 = " + mm(r.ChannelDiameter));

    const auto atHeight = [&](double y) { return QPointF(heightX, P(0, y).y()); };
    for (double y : {s.WindingBottom, s.WindingTop})
        ThinLine(painter, P(s.HvOuter, y), atHeight(y) + QPointF(4, 0));
    ThinLine(painter, P(s.PhaseLine, s.Window), atHeight(s.Window) + QPointF(4, 0));
    DimensionLine(painter, atHeight(s.WindingBottom), atHeight(s.WindingTop));
    DimensionLine(painter, atHeight(s.WindingTop), atHeight(s.Window));
    Label(painter, atHeight((s.WindingBottom + s.WindingTop) / 2) + QPointF(3, 0), "l = " + mm(r.WindingHeight),
          TLabelAnchor::Left);
    Label(painter, atHeight((s.WindingTop + s.Window) / 2) + QPointF(3, 0), "l0 = " + mm(stage.Input.WindingToYoke),
          TLabelAnchor::Left);

    // In the room between the windings and the yokes; a winding's edge is extended to the
    // dimension line, the limb's and the phase line reach it already.
    const double upperGap = (s.WindingTop + s.Window) / 2;
    const double lowerGap = s.WindingBottom / 2;
    const auto channel = [&](double from, double to, bool toWinding, double y, double windingEnd,
                             const char* name) {
        const QPointF pastLine(0, y > windingEnd ? -3 : 3);
        ThinLine(painter, P(from, windingEnd), P(from, y) + pastLine);
        if (toWinding)
            ThinLine(painter, P(to, windingEnd), P(to, y) + pastLine);
        DimensionLine(painter, P(from, y), P(to, y));
        Label(painter, P(from, y) - QPointF(2.5 * ArrowLength, 0), name, TLabelAnchor::Right);
    };
    channel(-s.LvInner, -s.Limb, false, upperGap, s.WindingTop, "a01");
    channel(-s.HvInner, -s.LvOuter, true, lowerGap, s.WindingBottom, "a12");
    channel(s.HvOuter, s.PhaseLine, false, upperGap, s.WindingTop, "a22/2");
}

void DrawNames(QPainter& painter, const TLimbShape& s, const TScale& P)
{
    const double y = s.WindingBottom + 0.2 * (s.WindingTop - s.WindingBottom);
    Label(painter, P(0, y), "Стержень");
    Label(painter, P((s.LvInner + s.LvOuter) / 2, y), "НН");
    Label(painter, P((s.HvInner + s.HvOuter) / 2, y), "ВН");
    Label(painter, P((s.Limb + s.PhaseLine) / 2, s.Window + s.Yoke / 2), "Ярмо");
}

struct TTableLine {
    QString Text;
    bool Heading = false;
};

// Every dimension once more, beside the drawing, where none is too small to read.
template <typename TMillimetres>
std::vector<TTableLine> ValueTable(const TLimbShape& s, const TMainDimensionsStage& stage, TMillimetres mm)
{
    const TMainDimensionsInput& in = stage.Input;
    const TMainDimensionsResult& r = stage.Result;
    return {
        {"Размеры, мм", true},
        {"dн = " + mm(r.NormalisedDiameter)},
        {"d12 = " + mm(r.ChannelDiameter)},
        {"l = " + mm(r.WindingHeight)},
        {"a01 = " + mm(in.LimbToLvGap)},
        {"a12 = " + mm(in.LvHvGap)},
        {"a22/2 = " + mm(in.HvHvGap / 2)},
        {"l0 = " + mm(in.WindingToYoke)},
        {"Оценка", true},
        {"a1 ≈ " + mm(s.LvOuter - s.LvInner)},
        {"a2 ≈ " + mm(s.HvOuter - s.HvInner)},
    };
}

void DrawValueTable(QPainter& painter, QPointF topLeft, const std::vector<TTableLine>& lines)
{
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font);
    QPointF at = topLeft + QPointF(0, metrics.ascent());
    for (const TTableLine& line : lines) {
        if (line.Heading && &line != &lines.front())
            at.ry() += metrics.lineSpacing() / 2;
        painter.setFont(line.Heading ? bold : font);
        painter.drawText(at, line.Text);
        at.ry() += metrics.lineSpacing();
    }
    painter.setFont(font);
}

}  // namespace

bool DrawMainDimensionsSketch(QPainter& painter, const QRectF& area, const TMainDimensionsStage& stage,
                              char32_t decimalMark)
{
    if (!Drawable(stage) || area.isEmpty())
        return false;
    const TLimbShape s = LimbShape(stage);
    const auto mm = [decimalMark](double metres) { return Millimetres(metres, decimalMark); };
    const std::vector<TTableLine> table = ValueTable(s, stage, mm);

    // Right of the drawing: the heights with their texts, then the table.
    const QFontMetricsF metrics(painter.font());
    double tableWidth = 0;
    for (const TTableLine& line : table)
        tableWidth = std::max(tableWidth, metrics.horizontalAdvance(line.Text));
    const double heightsRoom = 4 * ArrowLength + 4 + metrics.horizontalAdvance("l0 = 00000");
    const double drawingWidth = area.width() - tableWidth - 3 * Margin - heightsRoom;
    const double drawingHeight = area.height() - 2 * Margin;
    const double modelHeight = s.Window + 2 * s.Yoke;
    TScale P;
    P.PixelsPerMetre = std::min(drawingWidth / (2 * s.PhaseLine), drawingHeight / modelHeight);
    if (!(P.PixelsPerMetre > 0))
        return false;
    P.AxisX = area.left() + Margin + s.PhaseLine * P.PixelsPerMetre;
    P.BaseY = area.top() + Margin + (drawingHeight + modelHeight * P.PixelsPerMetre) / 2 - s.Yoke * P.PixelsPerMetre;
    const double heightX = P(s.PhaseLine, 0).x() + 4 * ArrowLength;

    painter.save();
    // Texts keep their size however small the drawing: they must not spill out of its place.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCore(painter, s, P);
    DrawWindings(painter, s, P, stage.Result.ChannelDiameter);
    painter.setPen(Qt::black);
    DrawDimensions(painter, s, P, stage, heightX, mm);
    DrawNames(painter, s, P);
    DrawValueTable(painter, QPointF(heightX + heightsRoom - 4 * ArrowLength + Margin, area.top() + Margin), table);
    painter.restore();
    return true;
}
