#include "Frame.h"

#include <malloc.h>

#include <QApplication>

#include "ApplicationTitle.h"
#include "Fonts.h"
#include "Icons.h"
#include "FrameStyle.h"
#include "LocaleDecimalMark.h"
#include "ToolTipDuration.h"
#include "ToolkitTranslations.h"

void SetUpFrame()
{
    // Blocks of a quarter megabyte and more go back to the system when freed: laying out a
    // megabyte typed or pasted into a field takes some 40 MB, which the allocator would otherwise
    // keep once the field has been emptied. A window's picture is such a block too, so that the
    // one a window's first sizes leave behind is not kept either.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    LoadToolkitTranslations();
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
