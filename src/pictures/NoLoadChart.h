#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The no-load loss Px (left scale) and the no-load current i0 (right scale) against the limb
// induction Bс over its recommended range, shaded, as the stage's chart gives them; the rating's
// Px and i0 and the limits of their design targets as dashed lines, the design's own point
// marked with its figures. Fits itself into area; gives false, and draws nothing, when the chart
// has fewer than two points or its figures are not finite and positive.
bool DrawNoLoadChart(QPainter& painter, const QRectF& area, const TNoLoadStage& stage,
                     char32_t decimalMark = DecimalMark);
