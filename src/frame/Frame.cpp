#include "Frame.h"

#include <QApplication>

#include "ApplicationTitle.h"
#include "Fonts.h"
#include "FrameStyle.h"
#include "LocaleDecimalMark.h"
#include "ToolTipDuration.h"

void SetUpFrame()
{
    ReadDecimalMark();
    WatchLocaleChanges();
    ApplicationTitle();  // worked out now, once
    RegisterFontStandIns();
    QApplication::setStyle(new FrameStyle);
    qApp->installEventFilter(new ToolTipDuration(qApp));
}
