#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The limb sketch of the design as far as it goes. Once the LV winding is computed and up to
// date, the limb carries it to scale: its layers and the channel a11 between them; once the HV
// winding is too, its coils and layers with the channel between the coils, and the dimensions
// dн, D1′, D1″, D2′, D2″, l1, a1, a2 and C written on it, with the channels a01, a12, a22/2 and
// the distance l0 to the yokes. Until then it is the sketch of the main dimensions. Fits itself
// into area. Gives false, and draws nothing, when the design has nothing to draw.
bool DrawWindingsSketch(QPainter& painter, const QRectF& area, const TDesign& design,
                        char32_t decimalMark = DecimalMark);
