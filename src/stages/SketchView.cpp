#include "SketchView.h"

#include <QPainter>

#include "MainDimensionsSketch.h"

TSketchView::TSketchView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 330);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSketchView::Show(const TMainDimensionsStage* stage)
{
    if (stage)
        stage_ = *stage;
    else
        stage_.reset();
    update();
}

void TSketchView::paintEvent(QPaintEvent*)
{
    if (!stage_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMainDimensionsSketch(painter, QRectF(rect()), *stage_);
}
