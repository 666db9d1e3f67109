#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The short circuit's figures against what they must keep to, one bar each on a scale of its
// limit: uk against the rating's with its ±tolerance band, the hoop stress of both windings
// against the metal's limit, and their temperatures after the short circuit against theirs. A
// bar past its limit is drawn in the warning colour. Fits itself into area; gives false, and
// draws nothing, when a figure or limit is not finite and positive.
bool DrawShortCircuitLimitsChart(QPainter& painter, const QRectF& area, const TShortCircuitVoltageStage& stage,
                                 char32_t decimalMark = DecimalMark);
