#include "ModalBoxes.h"

#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Counts the key presses that reach a window or any of its controls.
class KeyCounter : public QObject {
public:
    explicit KeyCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~KeyCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++count;
        return false;
    }

    int count = 0;

private:
    QWidget* window_;
};

// A key press given to the window as the desktop gives it, a key no control acts on.
bool TakesInput(QWidget* window)
{
    KeyCounter counter(window);
    QTest::keyClick(window->windowHandle(), Qt::Key_F35);
    return counter.count > 0;
}

}  // namespace

ModalBoxes::ModalBoxes(std::function<void()> whileShown) : whileShown_(std::move(whileShown))
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxes::Look);
    timer_.start();
}

void ModalBoxes::Look()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    ShownBox shown;
    shown.caption = box->windowTitle();
    shown.text = box->text();
    shown.icon = box->icon();
    shown.frame = box->frameGeometry();
    for (const QAbstractButton* button : box->buttons()) {
        shown.buttons << button->text();
        shown.buttonIcons = shown.buttonIcons || !button->icon().isNull();
    }
    if (box->defaultButton())
        shown.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        shown.escapeButton = box->escapeButton()->text();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != box && window->windowType() == Qt::Window && window->isVisible() &&
            TakesInput(window))
            shown.otherWindowsTookInput = true;
    }
    shown_ << shown;
    if (whileShown_)
        whileShown_();
    box->buttons().front()->click();
}
