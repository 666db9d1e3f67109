#pragma once

// The entry points of the chart module (velkor-charts), which alone links Qt Charts. Plain C
// entry points over plain records, so the loader finds them by name.

#include <cstddef>

#include "BetaSweep.h"

class QImage;
class QWidget;

struct TBetaSweepChartData {
    const TBetaSweepPoint* Points = nullptr;
    std::size_t Count = 0;
    double ChosenBeta = 0;
    char32_t DecimalMark = U'.';
};

extern "C" {
// A chart view, a child of parent.
using TBetaSweepChartViewProc = QWidget* (*)(const TBetaSweepChartData* data, QWidget* parent);
// Draws the chart laid out at width × height logical pixels over the whole of image.
using TRenderBetaSweepChartProc = void (*)(const TBetaSweepChartData* data, int width, int height,
                                           QImage* image);
}

inline constexpr const char* BetaSweepChartViewName = "VelkorBetaSweepChartView";
inline constexpr const char* RenderBetaSweepChartName = "VelkorRenderBetaSweepChart";
