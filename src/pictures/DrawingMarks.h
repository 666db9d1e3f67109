#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// The marks of a designer's drawing, in the painter's pixels: hatching, dimension lines with
// arrows, thin and centre lines, the wavy line where a part is cut off, and labels.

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

enum class TLabelAnchor { Centre, Left, Right };

// A text on a white ground, so that it reads over hatching and lines; `at` is its centre, or the
// middle of its left or right edge.
void Label(QPainter& painter, QPointF at, const QString& text, TLabelAnchor anchor = TLabelAnchor::Centre);
