#pragma once

#include <QPointF>
#include <QRectF>

// The blank round a sketch, px.
inline constexpr double SketchMargin = 8;

// Metres of a drawing to the painter's pixels: x to the right of the origin, y up from it.
struct TDrawingScale {
    double OriginX = 0, OriginY = 0, PixelsPerMetre = 0;

    QPointF operator()(double x, double y) const { return {OriginX + x * PixelsPerMetre, OriginY - y * PixelsPerMetre}; }
    QRectF Rect(double x1, double y1, double x2, double y2) const
    {
        return QRectF((*this)(x1, y2), (*this)(x2, y1)).normalized();
    }
};
