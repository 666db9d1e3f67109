#include "Notice.h"

#include <QMessageBox>
#include <QPushButton>

#include "ApplicationTitle.h"

void ShowNotice(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
