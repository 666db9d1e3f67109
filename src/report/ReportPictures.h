#pragma once

#include <QImage>

struct TDesign;

// The pictures stand this many logical pixels wide in the report: the text width of an A4 page.
inline constexpr int ReportPictureWidth = 640;

struct TReportPictures {
    QImage Chart;           // stage 2's; null when the chart module cannot be loaded
    QImage Sketch;          // stage 2's; null when the stage has no dimensions to draw
    QImage WindingsSketch;  // the limb with the windings as computed; null without them
    QImage LossShareChart;  // stage 5's
    QImage LeakageFieldChart;  // stage 6's
    QImage LimitsChart;        // stage 6's
    QImage CoreSketch;         // stage 7's, while it is up to date
    QImage NoLoadChart;        // stage 8's
    QImage TankSketch;         // stage 10's, while it is up to date
    QImage TemperatureChart;   // stage 10's, while it is up to date
    QImage OutlineDrawing;     // the data sheet's, while stage 10 is up to date
    QImage LvSection;          // the LV winding's section, while stage 3 is up to date
    QImage HvSection;          // the HV winding's, while stage 4 is
};

// The β sweep chart, the sketches of the limb and of the core, and the charts of the later
// stages, drawn finer than the screen for print; a picture of a stage the design has not
// computed is null. Needs a QApplication.
TReportPictures ReportPictures(const TDesign& design);
