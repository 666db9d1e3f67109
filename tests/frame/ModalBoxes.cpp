#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

ModalBoxes::ModalBoxes()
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
    for (const QAbstractButton* button : box->buttons())
        shown.buttons << button->text();
    if (box->defaultButton())
        shown.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        shown.escapeButton = box->escapeButton()->text();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != box && window->windowType() == Qt::Window && window->isVisible() &&
            window->isEnabled())
            shown.otherWindowsEnabled = true;
    }
    shown_ << shown;
    box->buttons().front()->click();
}
