#include "MainDimensionsSketch.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainterPath>

#include "QuantityText.h"

namespace {

constexpr double ArrowLength = 7;   // px
constexpr double ArrowWidth = 2.5;  // px, half
constexpr double Margin = 8;        // px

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

void Hatch(QPainter& painter, const QRectF& rect, double spacing, bool rising, QColor color)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(color, 0.6));
    const double h = rect.height();
    for (double t = -h; t < rect.width(); t += spacing) {
        if (rising)
            painter.drawLine(QPointF(rect.left() + t, rect.bottom()), QPointF(rect.left() + t + h, rect.top()));
        else
            painter.drawLine(QPointF(rect.left() + t, rect.top()), QPointF(rect.left() + t + h, rect.bottom()));
    }
    painter.restore();
}

void Arrow(QPainter& painter, QPointF tip, QPointF direction)
{
    const QPointF across(-direction.y(), direction.x());
    const QPointF base = tip - direction * ArrowLength;
    painter.drawPolygon(QPolygonF{tip, base + across * ArrowWidth, base - across * ArrowWidth});
}

// A dimension line between a and b, arrows at both; a gap too short for them inside gets them
// from outside.
void Dimension(QPainter& painter, QPointF a, QPointF b)
{
    const QPointF span = b - a;
    const double length = std::hypot(span.x(), span.y());
    if (length <= 0)
        return;
    const QPointF along = span / length;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::black);
    if (length >= 3 * ArrowLength) {
        painter.drawLine(a, b);
        Arrow(painter, a, -along);
        Arrow(painter, b, along);
    } else {
        painter.drawLine(a - along * 2.5 * ArrowLength, b + along * 2.5 * ArrowLength);
        Arrow(painter, a, along);
        Arrow(painter, b, -along);
    }
    painter.restore();
}

void ThinLine(QPainter& painter, QPointF a, QPointF b, Qt::PenStyle style = Qt::SolidLine)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.6, style));
    painter.drawLine(a, b);
    painter.restore();
}

enum class TAnchor { Centre, Left, Right };

// A text on a white ground, so that it reads over hatching and lines.
void Label(QPainter& painter, QPointF at, const QString& text, TAnchor anchor = TAnchor::Centre)
{
    const QFontMetricsF metrics(painter.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    switch (anchor) {
    case TAnchor::Centre: box.moveCenter(at); break;
    case TAnchor::Left: box.moveTopLeft(QPointF(at.x(), at.y() - box.height() / 2)); break;
    case TAnchor::Right: box.moveTopRight(QPointF(at.x(), at.y() - box.height() / 2)); break;
    }
    painter.fillRect(box, Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

bool DrawMainDimensionsSketch(QPainter& painter, const QRectF& area, const TMainDimensionsStage& stage,
                              char32_t decimalMark)
{
    if (!Drawable(stage) || area.isEmpty())
        return false;
    const TLimbShape s = LimbShape(stage);
    const TMainDimensionsInput& in = stage.Input;
    const TMainDimensionsResult& r = stage.Result;
    const auto mm = [decimalMark](double metres) { return Millimetres(metres, decimalMark); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());

    // The table of values stands right of the drawing.
    struct TLine {
        QString Text;
        bool Heading = false;
    };
    const TLine values[] = {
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
    double tableWidth = 0;
    for (const TLine& line : values)
        tableWidth = std::max(tableWidth, metrics.horizontalAdvance(line.Text));
    const double lineHeight = metrics.lineSpacing();
    const double rightRoom = 4 * ArrowLength + 4 + metrics.horizontalAdvance("l0 = 00000");

    const double modelWidth = 2 * s.PhaseLine;
    const double modelHeight = s.Window + 2 * s.Yoke;
    const double drawingWidth = area.width() - tableWidth - 3 * Margin - rightRoom;
    const double drawingHeight = area.height() - 2 * Margin;
    const double k = std::min(drawingWidth / modelWidth, drawingHeight / modelHeight);
    if (!(k > 0)) {
        painter.restore();
        return false;
    }
    const double axisX = area.left() + Margin + s.PhaseLine * k;
    const double baseY = area.top() + Margin + (drawingHeight + modelHeight * k) / 2 - s.Yoke * k;
    const auto P = [&](double x, double y) { return QPointF(axisX + x * k, baseY - y * k); };
    const auto Rect = [&](double x1, double y1, double x2, double y2) { return QRectF(P(x1, y2), P(x2, y1)); };

    // The core: limb and the two yokes, cut at the lines between the phases.
    const QRectF upperYoke = Rect(-s.PhaseLine, s.Window, s.PhaseLine, s.Window + s.Yoke);
    const QRectF lowerYoke = Rect(-s.PhaseLine, -s.Yoke, s.PhaseLine, 0);
    const QRectF limb = Rect(-s.Limb, 0, s.Limb, s.Window);
    for (const QRectF& part : {upperYoke, lowerYoke, limb}) {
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
            QPainterPath cut(QPointF(x, yoke.top()));
            cut.cubicTo(QPointF(x - 4, yoke.top() + yoke.height() / 3),
                        QPointF(x + 4, yoke.top() + 2 * yoke.height() / 3), QPointF(x, yoke.bottom()));
            painter.save();
            painter.setPen(QPen(Qt::black, 0.6));
            painter.drawPath(cut);
            painter.restore();
        }
    }

    // The windings, on both sides of the limb.
    for (double side : {-1.0, 1.0}) {
        const QRectF lv = Rect(side * s.LvInner, s.WindingBottom, side * s.LvOuter, s.WindingTop).normalized();
        const QRectF hv = Rect(side * s.HvInner, s.WindingBottom, side * s.HvOuter, s.WindingTop).normalized();
        painter.fillRect(lv, Qt::white);
        painter.fillRect(hv, Qt::white);
        Hatch(painter, lv, 4, false, WindingHatch);
        Hatch(painter, hv, 4, true, WindingHatch);
        painter.setPen(QPen(Qt::black, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(lv);
        painter.drawRect(hv);
        ThinLine(painter, P(side * r.ChannelDiameter / 2, s.WindingBottom) + QPointF(0, 6),
                 P(side * r.ChannelDiameter / 2, s.WindingTop) - QPointF(0, 6), Qt::DashDotLine);
        ThinLine(painter, P(side * s.PhaseLine, 0), P(side * s.PhaseLine, s.Window), Qt::DashDotLine);
    }
    ThinLine(painter, P(0, -s.Yoke) + QPointF(0, 6), P(0, s.Window + s.Yoke) - QPointF(0, 6), Qt::DashDotLine);

    // Main dimensions across the limb, written on the line.
    const double dnY = s.WindingBottom + 0.55 * r.WindingHeight;
    const double d12Y = s.WindingBottom + 0.85 * r.WindingHeight;
    Dimension(painter, P(-s.Limb, dnY), P(s.Limb, dnY));
    Label(painter, P(0, dnY), "dн = " + mm(r.NormalisedDiameter));
    Dimension(painter, P(-r.ChannelDiameter / 2, d12Y), P(r.ChannelDiameter / 2, d12Y));
    Label(painter, P(0, d12Y), "d12 = " + mm(r.ChannelDiameter));

    // Heights, right of the phase line: the winding and the distance to the yoke.
    const double heightX = P(s.PhaseLine, 0).x() + 4 * ArrowLength;
    for (double y : {s.WindingBottom, s.WindingTop})
        ThinLine(painter, P(s.HvOuter, y), QPointF(heightX + 4, P(0, y).y()));
    ThinLine(painter, P(s.PhaseLine, s.Window), QPointF(heightX + 4, P(0, s.Window).y()));
    const auto AtHeight = [&](double y) { return QPointF(heightX, P(0, y).y()); };
    Dimension(painter, AtHeight(s.WindingBottom), AtHeight(s.WindingTop));
    Dimension(painter, AtHeight(s.WindingTop), AtHeight(s.Window));
    Label(painter, AtHeight((s.WindingBottom + s.WindingTop) / 2) + QPointF(3, 0), "l = " + mm(r.WindingHeight),
          TAnchor::Left);
    Label(painter, AtHeight((s.WindingTop + s.Window) / 2) + QPointF(3, 0), "l0 = " + mm(in.WindingToYoke),
          TAnchor::Left);

    // The channels, in the room between the windings and the yokes, named by their symbols.
    const double upperGap = (s.WindingTop + s.Window) / 2;
    const double lowerGap = s.WindingBottom / 2;
    ThinLine(painter, P(-s.LvInner, s.WindingTop), P(-s.LvInner, upperGap) - QPointF(0, 3));
    Dimension(painter, P(-s.LvInner, upperGap), P(-s.Limb, upperGap));
    Label(painter, P(-s.LvInner, upperGap) - QPointF(2.5 * ArrowLength, 0), "a01", TAnchor::Right);
    for (double x : {s.LvOuter, s.HvInner})
        ThinLine(painter, P(-x, s.WindingBottom), P(-x, lowerGap) + QPointF(0, 3));
    Dimension(painter, P(-s.HvInner, lowerGap), P(-s.LvOuter, lowerGap));
    Label(painter, P(-s.HvInner, lowerGap) - QPointF(2.5 * ArrowLength, 0), "a12", TAnchor::Right);
    ThinLine(painter, P(s.HvOuter, s.WindingTop), P(s.HvOuter, upperGap) - QPointF(0, 3));
    Dimension(painter, P(s.HvOuter, upperGap), P(s.PhaseLine, upperGap));
    Label(painter, P(s.HvOuter, upperGap) - QPointF(2.5 * ArrowLength, 0), "a22/2", TAnchor::Right);

    // What is what.
    const double namesY = s.WindingBottom + 0.2 * r.WindingHeight;
    Label(painter, P(0, namesY), "Стержень");
    Label(painter, P((s.LvInner + s.LvOuter) / 2, namesY), "НН");
    Label(painter, P((s.HvInner + s.HvOuter) / 2, namesY), "ВН");
    Label(painter, P((s.Limb + s.PhaseLine) / 2, s.Window + s.Yoke / 2), "Ярмо");

    // The table of values.
    QPointF at(heightX + rightRoom - 4 * ArrowLength + Margin, area.top() + Margin + metrics.ascent());
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    for (const TLine& line : values) {
        if (line.Heading && at.y() > area.top() + Margin + metrics.ascent())
            at.ry() += lineHeight / 2;
        painter.setFont(line.Heading ? bold : font);
        painter.drawText(at, line.Text);
        at.ry() += lineHeight;
    }
    painter.setFont(font);
    painter.restore();
    return true;
}
