#pragma once

#include <vector>

#include <QImage>
#include <QSize>
#include <QWidget>

#include "BetaSweep.h"

// The β sweep as a chart: relative cost of the active part, the no-load loss estimate and the
// mean current density against β, the chosen β marked. The chart code lives in a module that
// is loaded the first time a chart is asked for, so that the program starts without Qt Charts.

// A chart view, or, when the module cannot be loaded, a label saying so.
QWidget* MakeBetaSweepChartView(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta,
                                QWidget* parent);

// The chart as a picture, for the report; a null image when the module cannot be loaded.
// Needs a QApplication.
QImage RenderBetaSweepChart(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta, QSize size);
