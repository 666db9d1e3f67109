#include "SketchView.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "WindingsSketch.h"
#include "StageLook.h"

TSketchView::TSketchView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSketchView::Show(const TDesign* design)
{
    if (design)
        design_ = *design;
    else
        design_.reset();
    update();
}

void TSketchView::paintEvent(QPaintEvent*)
{
    if (!design_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawWindingsSketch(painter, QRectF(rect()), *design_);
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
