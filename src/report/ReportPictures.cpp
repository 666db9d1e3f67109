#include "ReportPictures.h"

#include <type_traits>

#include <QPainter>

#include "BetaSweepChart.h"
#include "CoreSketch.h"
#include "Design.h"
#include "LeakageFieldChart.h"
#include "LossShareChart.h"
#include "MainDimensionsSketch.h"
#include "NoLoadChart.h"
#include "OutlineDrawing.h"
#include "PictureView.h"
#include "ReportText.h"
#include "ShortCircuitLimitsChart.h"
#include "TankSketch.h"
#include "TemperatureChart.h"
#include "WindingSectionSketch.h"
#include "WindingsSketch.h"

namespace {

constexpr double PrintScale = 3;  // device pixels per logical pixel: about 290 dpi on the page
const QSize ChartSize(ReportPictureWidth, 400);
const QSize SketchSize(ReportPictureWidth, 520);
const QSize CoreSketchSize(ReportPictureWidth, 380);

const QSize LossShareSize(ReportPictureWidth, 170);
const QSize LeakageFieldSize(ReportPictureWidth, 300);
const QSize LimitsSize(ReportPictureWidth, 170);
const QSize NoLoadChartSize(ReportPictureWidth, 340);
const QSize TankSketchSize(ReportPictureWidth, 520);
const QSize TemperatureChartSize(ReportPictureWidth, 380);
const QSize OutlineDrawingSize(ReportPictureWidth, 215);
const QSize WindingSectionSize(ReportPictureWidth, 240);

// The picture of a record, drawn finer than the screen for print.
template <typename Record>
QImage Printed(TDrawRecord<Record> draw, const std::type_identity_t<Record>& record, QSize size)
{
    return RenderPicture(draw, record, size, PrintScale, ReportDecimalMark);
}

}  // namespace

TReportPictures ReportPictures(const TDesign& design)
{
    TReportPictures pictures;
    if (!design.MainDimensions)
        return pictures;
    const TMainDimensionsStage& stage = *design.MainDimensions;
    pictures.Chart = RenderBetaSweepChart(stage.Sweep, stage.Result.NormalisedBeta, ChartSize, PrintScale,
                                          ReportDecimalMark);
    pictures.Sketch = Printed(DrawMainDimensionsSketch, stage, SketchSize);
    // Without an up-to-date LV winding the sketch would only be stage 2's again.
    if (design.LvWinding && design.State(TStage::LvWinding) == TStageState::Computed)
        pictures.WindingsSketch = Printed(DrawWindingsSketch, design, SketchSize);
    pictures.LvSection = RenderWindingSection(design, TStage::LvWinding, WindingSectionSize, PrintScale, ReportDecimalMark);
    pictures.HvSection = RenderWindingSection(design, TStage::HvWinding, WindingSectionSize, PrintScale, ReportDecimalMark);
    if (design.ShortCircuitLosses)
        pictures.LossShareChart = Printed(DrawLossShareChart, *design.ShortCircuitLosses, LossShareSize);
    if (const auto& stage = design.ShortCircuitVoltage) {
        pictures.LeakageFieldChart = Printed(DrawLeakageFieldChart, *stage, LeakageFieldSize);
        pictures.LimitsChart = Printed(DrawShortCircuitLimitsChart, *stage, LimitsSize);
    }
    if (design.MagneticSystem && design.State(TStage::MagneticSystem) == TStageState::Computed)
        pictures.CoreSketch = Printed(DrawCoreSketch, design, CoreSketchSize);
    if (design.NoLoad)
        pictures.NoLoadChart = Printed(DrawNoLoadChart, *design.NoLoad, NoLoadChartSize);
    // They draw nothing, and give a null image, while stage 10 is out of date.
    if (design.TankThermal) {
        pictures.TankSketch = Printed(DrawTankSketch, design, TankSketchSize);
        pictures.TemperatureChart = Printed(DrawTemperatureChart, design, TemperatureChartSize);
        pictures.OutlineDrawing = Printed(DrawOutlineDrawing, design, OutlineDrawingSize);
    }
    return pictures;
}
