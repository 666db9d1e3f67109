#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The transformer's outline, to one scale in both views: the front view and the plan of the
// oval tank with the band its tubes stand out in, and the overall dimensions in mm: the length
// and width over the tubes and the height to the cover, with the scale written under it. Gives
// false, and draws nothing, while stage 10 is not computed and up to date.
bool DrawOutlineDrawing(QPainter& painter, const QRectF& area, const TDesign& design,
                        char32_t decimalMark = DecimalMark);
