#include "ReportPictures.h"

#include <QPainter>

#include "BetaSweepChart.h"
#include "Design.h"
#include "MainDimensionsSketch.h"
#include "ReportText.h"

namespace {

constexpr double PrintScale = 3;  // device pixels per logical pixel: about 290 dpi on the page
const QSize ChartSize(ReportPictureWidth, 400);
const QSize SketchSize(ReportPictureWidth, 520);

QImage RenderSketch(const TMainDimensionsStage& stage)
{
    QImage image(SketchSize * PrintScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(PrintScale, PrintScale);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    if (!DrawMainDimensionsSketch(painter, QRectF(QPointF(0, 0), SketchSize), stage, ReportDecimalMark))
        return {};
    return image;
}

}  // namespace

TMainDimensionsPictures MainDimensionsPictures(const TMainDimensionsStage& stage)
{
    TMainDimensionsPictures pictures;
    pictures.Chart = RenderBetaSweepChart(stage.Sweep, stage.Result.NormalisedBeta, ChartSize, PrintScale,
                                          ReportDecimalMark);
    pictures.Sketch = RenderSketch(stage);
    return pictures;
}
