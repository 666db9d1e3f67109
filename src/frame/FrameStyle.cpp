#include "FrameStyle.h"

#include <QStyleFactory>

FrameStyle::FrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int FrameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return 500;
    case SH_MessageBox_CenterButtons:
        return true;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
