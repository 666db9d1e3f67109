#include "Labels.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {

// As wide as the text's advance, blanks included: a label of blanks only is a box too.
void FitLabel(QLabel* label)
{
    label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->sizeHint().height());
}

void FitLabels(QWidget* surface)
{
    // A picture box keeps the size its layout gives it.
    for (QLabel* label : surface->findChildren<QLabel*>())
        if (label->pixmap().isNull())
            FitLabel(label);
}

class FitOnFirstShow : public QObject {
public:
    FitOnFirstShow(QWidget* window, QWidget* surface) : QObject(window), surface_(surface)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (surface_)
                FitLabels(surface_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> surface_;
};

}  // namespace

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    FitLabel(label);
}

void FitLabelsWhenShown(QWidget* window, QWidget* surface)
{
    new FitOnFirstShow(window, surface);
}
