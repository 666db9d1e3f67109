#include "DrawingMarks.h"

#include <algorithm>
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

void SteelCut(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect, QColor(232, 232, 232));
    Hatch(painter, rect, 7, true, QColor(150, 150, 150));
}

void WindingCut(QPainter& painter, const QRectF& rect, bool rising)
{
    painter.fillRect(rect, Qt::white);
    Hatch(painter, rect, 4, rising, QColor(80, 80, 80));
    // A layer of a few pixels would turn black inside its outline.
    painter.save();
    painter.setPen(QPen(Qt::black, std::clamp(rect.width() / 5, 0.3, 1.2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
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

void UprightLabel(QPainter& painter, QPointF at, const QString& text)
{
    painter.save();
    painter.translate(at);
    painter.rotate(-90);
    Label(painter, QPointF(0, 0), text);
    painter.restore();
}

namespace {

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

}  // namespace

void DrawValueLines(QPainter& painter, QPointF topLeft, const std::vector<TValueLine>& lines)
{
    const QFont font = painter.font();
    const QFontMetricsF metrics(font);
    QPointF at = topLeft + QPointF(0, metrics.ascent());
    for (const TValueLine& line : lines) {
        if (line.Heading && &line != &lines.front())
            at.ry() += metrics.lineSpacing() / 2;
        painter.setFont(line.Heading ? Bold(font) : font);
        painter.drawText(at, line.Text);
        at.ry() += metrics.lineSpacing();
    }
    painter.setFont(font);
}

namespace {

std::vector<std::vector<TValueLine>> ValueColumns(const QPainter& painter, const std::vector<TValueLine>& lines,
                                                  double height)
{
    std::vector<std::vector<TValueLine>> columns(1);
    for (const TValueLine& line : lines) {
        std::vector<TValueLine>& column = columns.back();
        column.push_back(line);
        if (column.size() == 1 || ValueLinesSize(painter, column).height() <= height)
            continue;
        column.pop_back();
        // A heading goes on with its lines.
        std::vector<TValueLine> next;
        if (column.size() > 1 && column.back().Heading) {
            next.push_back(column.back());
            column.pop_back();
        }
        next.push_back(line);
        columns.push_back(std::move(next));
    }
    return columns;
}

}  // namespace

void DrawValueColumns(QPainter& painter, QPointF topLeft, const std::vector<TValueLine>& lines, double height,
                      double gap)
{
    for (const std::vector<TValueLine>& column : ValueColumns(painter, lines, height)) {
        DrawValueLines(painter, topLeft, column);
        topLeft.rx() += ValueLinesSize(painter, column).width() + gap;
    }
}

double ValueColumnsWidth(const QPainter& painter, const std::vector<TValueLine>& lines, double height, double gap)
{
    double width = -gap;
    for (const std::vector<TValueLine>& column : ValueColumns(painter, lines, height))
        width += ValueLinesSize(painter, column).width() + gap;
    return std::max(width, 0.0);
}

QSizeF ValueLinesSize(const QPainter& painter, const std::vector<TValueLine>& lines)
{
    const QFontMetricsF metrics(painter.font());
    const QFontMetricsF bold(Bold(painter.font()));
    QSizeF size(0, metrics.descent());
    for (const TValueLine& line : lines) {
        size.setWidth(std::max(size.width(), (line.Heading ? bold : metrics).horizontalAdvance(line.Text)));
        size.rheight() += metrics.lineSpacing() * (line.Heading && &line != &lines.front() ? 1.5 : 1);
    }
    return size;
}
