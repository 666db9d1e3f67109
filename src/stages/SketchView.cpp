#include "SketchView.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "MainDimensionsSketch.h"
#include "StageLook.h"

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

QVBoxLayout* SketchColumn(TSketchView* sketch)
{
    auto* box = new QVBoxLayout;
    box->addWidget(sketch);
    auto* column = new QVBoxLayout;
    column->addWidget(MakeHeading(QStringLiteral("ЭСКИЗ СТЕРЖНЯ")));
    column->addWidget(MakePanel(box), 1);
    return column;
}
