#pragma once

#include <QImage>

struct TMainDimensionsStage;

// The pictures stand this many logical pixels wide in the report: the text width of an A4 page.
inline constexpr int ReportPictureWidth = 640;

struct TMainDimensionsPictures {
    QImage Chart;   // null when the chart module cannot be loaded
    QImage Sketch;  // null when the stage has no dimensions to draw
};

// The β sweep chart and the sketch of the limb, drawn finer than the screen for print.
// Needs a QApplication.
TMainDimensionsPictures MainDimensionsPictures(const TMainDimensionsStage& stage);
