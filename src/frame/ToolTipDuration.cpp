#include "ToolTipDuration.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool ToolTipDuration::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget,
                       QRect(), 2500);
    return true;
}
