#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The leakage field across the windings at the peak short-circuit current, over a section of
// the LV winding, the LV–HV gap and the HV winding drawn to scale beneath it: the induction
// rises through the LV winding, stays across the gap and falls through the HV winding. The
// widths a1, a12, a2 and the peak induction are written on it, with the radial force. Fits
// itself into area; gives false, and draws nothing, when the profile is not finite.
bool DrawLeakageFieldChart(QPainter& painter, const QRectF& area, const TShortCircuitVoltageStage& stage,
                           char32_t decimalMark = DecimalMark);
