#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The limb sketch of the design as far as it goes. Once the LV winding is computed and up to
// date, the limb carries it to scale: its layers and the channel a11 between them; the HV
// winding is stage 2's estimate until it is computed and up to date too, and then its coils and
// layers with the channel between the coils. The dimensions dн, D1′, D1″, D2′, D2″, l1, a1, a2
// and C/2 are written on it, with the channels a01, a12, a22/2 and the distance l0 to the
// yokes, and every one of them, C whole, in the table beside it. Without an up-to-date LV
// winding it is the sketch of the main dimensions. Fits itself into area. Gives false, and
// draws nothing, when the design has nothing to draw.
bool DrawWindingsSketch(QPainter& painter, const QRectF& area, const TDesign& design,
                        char32_t decimalMark = DecimalMark);
