#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The magnetic system of stage 7, to scale: on the left the front view of the three limbs and
// the two yokes with the LV and HV windings on the limbs (as stages 3 and 4 computed them), the
// limb pitch C, the limb height lс, the yoke height and the windings' height l1 written on it;
// on the right the stepped section of the limb inside its circle dн, each pack's width written
// beside it where there is room, and every pack again in a table below. The section has a scale
// of its own, larger than the front view's. Fits itself into area; gives false, and draws
// nothing, while stage 7 is not computed and up to date or its figures cannot be drawn.
bool DrawCoreSketch(QPainter& painter, const QRectF& area, const TDesign& design,
                    char32_t decimalMark = DecimalMark);
