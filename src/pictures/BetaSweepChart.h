#pragma once

#include <vector>

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include "BetaSweep.h"
#include "DecimalMark.h"

// The β sweep as a chart: relative cost of the active part, the no-load loss estimate and the
// mean current density against β, the chosen β marked. The chart code lives in a module that
// is loaded the first time a chart is asked for, so that the program starts without Qt Charts.

// A chart view, or, when the module cannot be loaded, a label saying so.
QWidget* MakeBetaSweepChartView(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta,
                                QWidget* parent);

// The chart as a picture of `size` logical pixels drawn at `scale` device pixels each, for the
// report; a null image when the module cannot be loaded. Needs a QApplication.
QImage RenderBetaSweepChart(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta, QSize size,
                            double scale = 1, char32_t decimalMark = DecimalMark);

// Whether the module loads (the first time, it is loaded here). Needs a QCoreApplication.
bool BetaSweepChartAvailable();

// What stands in the chart's place when the module cannot be loaded.
QString BetaSweepChartUnavailableText();
