#pragma once

#include <QString>

class TReportSources;
struct TMainDimensionsStage;

// The src of the report's pictures; empty where a picture could not be made.
struct TReportImages {
    QString Chart;
    QString Sketch;
    QString WindingsSketch;
    QString LossShareChart;
    QString LeakageFieldChart;
    QString LimitsChart;
    QString CoreSketch;
    QString NoLoadChart;
    QString TankSketch;
    QString TemperatureChart;
    QString OutlineDrawing;
    QString LvSection;
    QString HvSection;
};

// Stage 2: what came from the first stage, the choices and table values with their sources,
// the results, the checks, the β sweep with its chart, and the sketch of the limb.
QString MainDimensionsSection(const TMainDimensionsStage& stage, const TReportImages& images,
                              const TReportSources& sources);
