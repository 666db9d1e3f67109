#include "WindingsSketch.h"

#include "MainDimensionsSketch.h"

bool DrawWindingsSketch(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    if (!design.MainDimensions)
        return false;
    return DrawMainDimensionsSketch(painter, area, *design.MainDimensions, decimalMark);
}
