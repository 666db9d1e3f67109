#include "SketchView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "PictureView.h"
#include "StageLook.h"

TPictureView* MakeSketchView()
{
    return new TPictureView(QSize(240, 220));
}

QVBoxLayout* SketchColumn(QWidget* sketch)
{
    auto* box = new QVBoxLayout;
    box->addWidget(sketch);
    auto* column = new QVBoxLayout;
    column->addWidget(MakeHeading(QStringLiteral("ЭСКИЗ СТЕРЖНЯ")));
    column->addWidget(MakePanel(box), 1);
    return column;
}
