#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// A message box as it was shown, and which of the program's other visible windows still took
// input meanwhile.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    bool otherWindowsEnabled = false;
};

// While one lives, each modal message box that opens is recorded and closed with its first
// button, from a zero-time timer that runs in the box's own event loop.
class ModalBoxes : public QObject {
public:
    ModalBoxes();

    const QList<ShownBox>& Shown() const { return shown_; }

private:
    void Look();

    QTimer timer_;
    QList<ShownBox> shown_;
};
