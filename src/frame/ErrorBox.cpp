#include "ErrorBox.h"

#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "ApplicationTitle.h"

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

namespace {

struct DisabledWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> focus;  // disabling a window takes the focus from its controls
};

std::vector<DisabledWindow> DisableWindows()
{
    std::vector<DisabledWindow> disabled;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && widget->isVisible() && widget->isEnabled()) {
            disabled.push_back({widget, widget->focusWidget()});
            widget->setEnabled(false);
        }
    }
    return disabled;
}

void EnableWindows(const std::vector<DisabledWindow>& disabled)
{
    for (const DisabledWindow& entry : disabled) {
        if (!entry.window)
            continue;
        entry.window->setEnabled(true);
        if (entry.focus)
            entry.focus->setFocus();
    }
}

}  // namespace

void ShowError(const Exception& error)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QString text = ErrorBoxText(QString::fromStdString(error.Message()));

    const QPointer<QWidget> active = QApplication::activeWindow();
    const std::vector<DisabledWindow> disabled = DisableWindows();
    {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    EnableWindows(disabled);
    if (active)
        active->activateWindow();
}
