#include "WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const char* const Guarded = "velkorGuardsWheel";

// A control whose value the wheel turns; a scroll bar only scrolls.
bool ChangesAValue(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           (qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget));
}

class TWheelGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::Wheel && event->type() != QEvent::Polish) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!ChangesAValue(widget) || !widget->window()->property(Guarded).toBool())
            return false;
        // The wheel would give it the focus before anyone sees the turn.
        if (event->type() == QEvent::Polish) {
            if (widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (widget->hasFocus())
            return false;
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) {
                QScrollBar* bar = area->verticalScrollBar();
                if (bar && bar->isVisible())
                    QCoreApplication::sendEvent(bar, event);
                break;
            }
        return true;
    }
};

}  // namespace

void GuardWheel(QWidget* window)
{
    static const bool installed = [] {
        qApp->installEventFilter(new TWheelGuard(qApp));
        return true;
    }();
    window->setProperty(Guarded, installed);
}
