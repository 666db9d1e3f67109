#pragma once

#include <functional>

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

// A message box as it was shown, and whether any of the program's other visible windows still
// took input meanwhile.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool buttonIcons = false;  // whether any of its buttons carries an icon
    QRect frame;               // its place on the screen, the window frame included
    QString defaultButton;
    QString escapeButton;
    bool otherWindowsTookInput = false;
};

// While one lives, each modal message box that opens is recorded and closed with its first
// button, from a zero-time timer that runs in the box's own event loop; whileShown runs before
// it is closed.
class ModalBoxes : public QObject {
public:
    explicit ModalBoxes(std::function<void()> whileShown = {});

    const QList<ShownBox>& Shown() const { return shown_; }

private:
    void Look();

    std::function<void()> whileShown_;
    QTimer timer_;
    QList<ShownBox> shown_;
};
