#include "TabOrder.h"

#include <QRadioButton>
#include <QWidget>

#include "RadioGroup.h"

void SetTabOrder(const QList<QWidget*>& controls)
{
    QList<QWidget*> chain;
    for (QWidget* control : controls) {
        if (auto* group = qobject_cast<RadioGroup*>(control)) {
            for (qsizetype i = 0; i < group->Items().size(); ++i)
                chain << group->Button(int(i));
        } else {
            chain << control;
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}
