#include "Notice.h"

#include "ApplicationTitle.h"
#include "MessageBox.h"

void ShowNotice(const QString& text)
{
    ShowMessageBox(QMessageBox::NoIcon, ApplicationTitle(), text);
}
