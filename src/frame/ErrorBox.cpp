#include "ErrorBox.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "ApplicationTitle.h"
#include "MessageBox.h"

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowError(const Exception& error)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QString text = ErrorBoxText(QString::fromStdString(error.Message()));

    // The box is application-modal: it alone keeps input from the other windows, which are
    // not disabled, so that none of them greys or shows its controls' disabled pictures.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = active ? active->focusWidget() : nullptr;
    ShowMessageBox(QMessageBox::Critical, ApplicationTitle(), text);
    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus();
}
