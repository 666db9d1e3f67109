#include "DrawingMarks.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr double ArrowHalfWidth = 2.5;  // px

void Arrow(QPainter& painter, QPointF tip, QPointF direction)
{
    const QPointF across(-direction.y(), direction.x());
    const QPointF base = tip - direction * ArrowLength;
    painter.drawPolygon(QPolygonF{tip, base + across * ArrowHalfWidth, base - across * ArrowHalfWidth});
}

}  // namespace

void Hatch(QPainter& painter, const QRectF& rect, double spacing, bool rising, QColor color)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(color, 0.6));
    const double h = rect.height();
    for (double t = -h; t < rect.width(); t += spacing) {
        const double x = rect.left() + t;
        if (rising)
            painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + h, rect.top()));
        else
            painter.drawLine(QPointF(x, rect.top()), QPointF(x + h, rect.bottom()));
    }
    painter.restore();
}

void DimensionLine(QPainter& painter, QPointF a, QPointF b)
{
    const QPointF span = b - a;
    const double length = std::hypot(span.x(), span.y());
    if (!(length > 0))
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

void ThinLine(QPainter& painter, QPointF a, QPointF b, Qt::PenStyle style)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.6, style));
    painter.drawLine(a, b);
    painter.restore();
}

void BreakLine(QPainter& painter, QPointF a, QPointF b)
{
    const QPointF span = b - a;
    const double length = std::hypot(span.x(), span.y());
    if (!(length > 0))
        return;
    const QPointF across = QPointF(-span.y(), span.x()) / length * 4;
    QPainterPath wave(a);
    wave.cubicTo(a + span / 3 - across, a + 2 * span / 3 + across, b);
    painter.save();
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    painter.restore();
}

void Label(QPainter& painter, QPointF at, const QString& text, TLabelAnchor anchor)
{
    const QFontMetricsF metrics(painter.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    const QPointF middleLeft(at.x(), at.y() - box.height() / 2);
    switch (anchor) {
    case TLabelAnchor::Centre: box.moveCenter(at); break;
    case TLabelAnchor::Left: box.moveTopLeft(middleLeft); break;
    case TLabelAnchor::Right: box.moveTopRight(middleLeft); break;
    }
    painter.fillRect(box, Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}
