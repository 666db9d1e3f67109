#include "ReportPictures.h"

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

QImage RenderSketch(const TDrawPicture& draw, QSize size = SketchSize)
{
    return RenderPicture(draw, size, PrintScale);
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
    pictures.Sketch = RenderSketch([&stage](QPainter& painter, const QRectF& area) {
        return DrawMainDimensionsSketch(painter, area, stage, ReportDecimalMark);
    });
    // Without an up-to-date LV winding the sketch would only be stage 2's again.
    if (design.LvWinding && design.State(TStage::LvWinding) == TStageState::Computed)
        pictures.WindingsSketch = RenderSketch([&design](QPainter& painter, const QRectF& area) {
            return DrawWindingsSketch(painter, area, design, ReportDecimalMark);
        });
    if (design.ShortCircuitLosses)
        pictures.LossShareChart =
            RenderLossShareChart(*design.ShortCircuitLosses, LossShareSize, PrintScale, ReportDecimalMark);
    if (const auto& stage = design.ShortCircuitVoltage) {
        pictures.LeakageFieldChart = RenderLeakageFieldChart(*stage, LeakageFieldSize, PrintScale, ReportDecimalMark);
        pictures.LimitsChart = RenderShortCircuitLimitsChart(*stage, LimitsSize, PrintScale, ReportDecimalMark);
    }
    if (design.MagneticSystem && design.State(TStage::MagneticSystem) == TStageState::Computed)
        pictures.CoreSketch = RenderSketch([&design](QPainter& painter, const QRectF& area) {
            return DrawCoreSketch(painter, area, design, ReportDecimalMark);
        }, CoreSketchSize);
    if (design.NoLoad)
        pictures.NoLoadChart = RenderNoLoadChart(*design.NoLoad, NoLoadChartSize, PrintScale, ReportDecimalMark);
    // Both draw nothing, and give a null image, while stage 10 is out of date.
    if (design.TankThermal) {
        pictures.TankSketch = RenderTankSketch(design, TankSketchSize, PrintScale, ReportDecimalMark);
        pictures.TemperatureChart = RenderTemperatureChart(design, TemperatureChartSize, PrintScale, ReportDecimalMark);
        pictures.OutlineDrawing = RenderSketch([&design](QPainter& painter, const QRectF& area) {
            return DrawOutlineDrawing(painter, area, design, ReportDecimalMark);
        }, OutlineDrawingSize);
    }
    return pictures;
}
