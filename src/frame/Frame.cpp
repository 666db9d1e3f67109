#include "Frame.h"

#include <QApplication>

#include "ApplicationTitle.h"
#include "Fonts.h"
#include "Icons.h"
#include "FrameStyle.h"
#include "LocaleDecimalMark.h"
#include "ToolTipDuration.h"

void SetUpFrame()
{
    ReadDecimalMark();
    WatchLocaleChanges();
    ApplicationTitle();  // worked out now, once
    QApplication::setWindowIcon(ApplicationIcon());
    // The desktop finds the menu entry, and with it the task bar's icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELKOR_APP_ID));
    RegisterFontStandIns();
    QApplication::setStyle(new FrameStyle);
    qApp->installEventFilter(new ToolTipDuration(qApp));
}
