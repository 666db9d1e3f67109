#pragma once

#include <QPainter>
#include <QRectF>

#include "Design.h"

// One limb of the core with its LV and HV windings, to scale, in the designer's manner: the
// limb, the channels a01, a12 and half of a22 between the phases, the distance l0 to the yokes,
// and the main dimensions (dн, d12, l, a01, a12, l0) written on it. Fits itself into area.
void DrawMainDimensionsSketch(QPainter& painter, const QRectF& area, const TMainDimensionsStage& stage);
