#include "MessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

namespace {

QMargins FrameOf(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame the desktop puts around the box: its own where the desktop has told it already,
// else that of the program's other windows.
QMargins FrameAround(const QWidget* box)
{
    if (const QMargins own = FrameOf(box); !own.isNull())
        return own;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != box && window->isVisible() && window->windowType() == Qt::Window)
            return FrameOf(window);
    }
    return {};
}

// The toolkit places a box without a parent a title bar's height above the middle of the
// screen; this one stands in the middle, frame included.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // gives the box its size
        const QRect screen = this->screen()->availableGeometry();
        const QMargins frame = FrameAround(this);
        const QSize outer = size().grownBy(frame);
        move(screen.left() + (screen.width() - outer.width()) / 2,
             screen.top() + (screen.height() - outer.height()) / 2);
    }
};

}  // namespace

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    CentredBox box(icon, caption, text);
    box.setTextFormat(Qt::PlainText);
    // A button of the program's own, not a standard one: standard buttons carry the desktop's
    // icons, and every box here has the same plain "OK".
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
