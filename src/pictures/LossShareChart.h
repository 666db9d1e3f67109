#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "DecimalMark.h"
#include "Design.h"

// The short-circuit loss Pk as one bar made of its parts (the basic losses of the LV and HV
// windings, their eddy losses, the leads, the tank and structure), each with its watts and its
// share of Pk, against the rating's Pk and its ±tolerance band marked on the same scale. Fits
// itself into area; gives false, and draws nothing, when the losses are not finite and positive.
// The least size at which the chart shows all of itself in a font: its heading on one line and
// its legend in two columns.
QSize LossShareChartSize(const QFont& font);

bool DrawLossShareChart(QPainter& painter, const QRectF& area, const TShortCircuitLossesStage& stage,
                        char32_t decimalMark = DecimalMark);
