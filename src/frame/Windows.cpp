#include "Windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void MakeVisible(QWidget* window)
{
    if (window->isVisible())
        return;
    window->show();
    window->activateWindow();
}

void BringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

class HandOnActivation : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // By the time the window is hidden it is no longer active; whether it was shows when
        // it is asked to close.
        if (event->type() == QEvent::Close)
            wasActive_ = QApplication::activeWindow() == watched;
        if (event->type() == QEvent::Hide && wasActive_) {
            wasActive_ = false;
            for (QWidget* other : QApplication::topLevelWidgets()) {
                if (other != watched && other->windowType() == Qt::Window && other->isVisible()) {
                    other->activateWindow();
                    break;
                }
            }
        }
        return false;
    }

private:
    bool wasActive_ = false;
};

}  // namespace

void HideOnClose(QWidget* window)
{
    window->installEventFilter(new HandOnActivation(window));
}
