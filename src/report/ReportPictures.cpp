#include "ReportPictures.h"

#include <QPainter>

#include "BetaSweepChart.h"
#include "Design.h"
#include "MainDimensionsSketch.h"
#include "ReportText.h"
#include "WindingsSketch.h"

namespace {

constexpr double PrintScale = 3;  // device pixels per logical pixel: about 290 dpi on the page
const QSize ChartSize(ReportPictureWidth, 400);
const QSize SketchSize(ReportPictureWidth, 520);

template <typename TDraw>
QImage RenderSketch(TDraw draw)
{
    QImage image(SketchSize * PrintScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(PrintScale, PrintScale);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    if (!draw(painter, QRectF(QPointF(0, 0), SketchSize)))
        return {};
    return image;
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
    return pictures;
}
