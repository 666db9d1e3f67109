#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The rises over the air along the tank's height, from its bottom (0) to its top (H), as
// stage 10 computed them: the air (0), the wall, the oil and each winding over its own height,
// with the limits of the top oil and the windings as marked lines and the computed figures
// written on them. The model, linear along the height h:
//   oil(h) = θм.в + (θм.в.в − θм.в)·(2h/H − 1), wall(h) = oil(h) − θм.б;
//   winding(h) = oil(h) + θо.м.ср over the winding's height.
// A rise beyond its limit is drawn in red. Fits itself into area; gives false, and draws
// nothing, while stage 10 is not computed and up to date or its figures cannot be drawn.
bool DrawTemperatureChart(QPainter& painter, const QRectF& area, const TDesign& design,
                          char32_t decimalMark = DecimalMark);
