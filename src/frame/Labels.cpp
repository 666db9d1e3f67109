#include "Labels.h"

#include <QLabel>

namespace {

// As wide as the text's advance, blanks included: a label of blanks only is a box too.
void FitLabel(QLabel* label)
{
    label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->sizeHint().height());
}

}  // namespace

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    FitLabel(label);
}

void FitLabels(QWidget* surface)
{
    // A picture box keeps the size its layout gives it.
    for (QLabel* label : surface->findChildren<QLabel*>())
        if (label->pixmap().isNull())
            FitLabel(label);
}
