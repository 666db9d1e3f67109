#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

// The marks of a designer's drawing, in the painter's pixels: hatching, dimension lines with
// arrows, thin and centre lines, the wavy line where a part is cut off, labels, and the lines of
// values written beside a drawing.

inline constexpr double ArrowLength = 7;  // px

// Parallel lines at 45°, rising to the right or falling, inside rect.
void Hatch(QPainter& painter, const QRectF& rect, double spacing, bool rising, QColor color);

// A dimension line from a to b with an arrow at each end; a span too short for them inside gets
// them from outside.
void DimensionLine(QPainter& painter, QPointF a, QPointF b);

// Extension lines, centre lines (Qt::DashDotLine), outlines of what lies behind.
void ThinLine(QPainter& painter, QPointF a, QPointF b, Qt::PenStyle style = Qt::SolidLine);

// Where a drawn part is cut off: a thin wavy line from a to b.
void BreakLine(QPainter& painter, QPointF a, QPointF b);

// A cut through steel: grey, hatched; through a winding or one of its layers: white, hatched
// closer, rising or falling, in an outline no thicker than the part.
void SteelCut(QPainter& painter, const QRectF& rect);
void WindingCut(QPainter& painter, const QRectF& rect, bool rising);

enum class TLabelAnchor { Centre, Left, Right };

// A text on a white ground, so that it reads over hatching and lines; `at` is its centre, or the
// middle of its left or right edge.
void Label(QPainter& painter, QPointF at, const QString& text, TLabelAnchor anchor = TLabelAnchor::Centre);

// The same, turned to read upwards along a vertical dimension line; `at` is its centre.
void UprightLabel(QPainter& painter, QPointF at, const QString& text);

// One line of the values beside a drawing; a heading is bold, with half a line's room above it.
struct TValueLine {
    QString Text;
    bool Heading = false;
};

void DrawValueLines(QPainter& painter, QPointF topLeft, const std::vector<TValueLine>& lines);
QSizeF ValueLinesSize(const QPainter& painter, const std::vector<TValueLine>& lines);

// The lines in as many columns as `height` needs, side by side `gap` apart, a column broken
// before a heading where it can be; and the width they take.
void DrawValueColumns(QPainter& painter, QPointF topLeft, const std::vector<TValueLine>& lines, double height,
                      double gap);
double ValueColumnsWidth(const QPainter& painter, const std::vector<TValueLine>& lines, double height, double gap);
