#pragma once

#include <optional>

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"
#include "LimbDrawing.h"

// The limb sketch of the design as far as it goes. Once the LV winding is computed and up to
// date, the limb carries it to scale as its section builds it (WindingSectionOf): its layers and
// the channel a11 between them, its discs, its passes with their radial channels or its blocks of
// foil between the ducts; the HV winding is stage 2's estimate until it is computed and up to date
// too, and then its layers with the channel between the coils, or its discs. The dimensions dн, D1′, D1″, D2′, D2″, l1, a1, a2
// and C/2 are written on it, with the channels a01, a12, a22/2 and the distance l0 to the
// yokes, and every one of them, C whole, in the table beside it. Without an up-to-date LV
// winding it is the sketch of the main dimensions. Fits itself into area. Gives false, and
// draws nothing, when the design has nothing to draw.
bool DrawWindingsSketch(QPainter& painter, const QRectF& area, const TDesign& design,
                        char32_t decimalMark = DecimalMark);

// What the sketch draws once the LV winding is computed and up to date; none before, or where the
// design has nothing to draw.
std::optional<TLimbDrawing> WindingsDrawing(const TDesign& design, char32_t decimalMark = DecimalMark);
