#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// One limb of the core with its LV and HV windings, to scale, in the designer's manner: the
// limb, the channels a01, a12 and half of a22 between the phases, the distance l0 to the yokes,
// and the main dimensions (dн, d12, l, a01, a12, l0) written on it, in mm. The windings' radial
// sizes are not known before their own stages: the LV winding fills the room between a01 and
// the channel at d12, and the HV winding is b·dн/2 wide; the sketch says they are estimates.
// Fits itself into area. Gives false, and draws nothing, for a stage without dimensions to draw.
bool DrawMainDimensionsSketch(QPainter& painter, const QRectF& area, const TMainDimensionsStage& stage,
                              char32_t decimalMark = DecimalMark);
