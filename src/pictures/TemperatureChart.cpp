#include "TemperatureChart.h"

#include "PictureView.h"

bool DrawTemperatureChart(QPainter&, const QRectF&, const TDesign&, char32_t)
{
    return false;
}

QWidget* MakeTemperatureChartView(const TDesign& design, QWidget* parent)
{
    return MakePictureView(
        [design](QPainter& painter, const QRectF& area) { return DrawTemperatureChart(painter, area, design); },
        QSize(360, 300), parent);
}

QImage RenderTemperatureChart(const TDesign& design, QSize size, double scale, char32_t decimalMark)
{
    return RenderPicture(
        [&design, decimalMark](QPainter& painter, const QRectF& area) {
            return DrawTemperatureChart(painter, area, design, decimalMark);
        },
        size, scale);
}
