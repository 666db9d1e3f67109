#include "TankSketch.h"

#include "PictureView.h"

bool DrawTankSketch(QPainter&, const QRectF&, const TDesign&, char32_t)
{
    return false;
}

QWidget* MakeTankSketchView(const TDesign& design, QWidget* parent)
{
    return MakePictureView(
        [design](QPainter& painter, const QRectF& area) { return DrawTankSketch(painter, area, design); },
        QSize(420, 360), parent);
}

QImage RenderTankSketch(const TDesign& design, QSize size, double scale, char32_t decimalMark)
{
    return RenderPicture(
        [&design, decimalMark](QPainter& painter, const QRectF& area) {
            return DrawTankSketch(painter, area, design, decimalMark);
        },
        size, scale);
}
