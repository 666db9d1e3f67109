#pragma once

#include <QMessageBox>
#include <QString>

// Shows a message in a modal box built for this one use: plain text, the given icon and one
// "OK" button (also Enter and Esc), the box centred on the screen. Returns when the user has
// closed it. The notice, the error box and the fatal box at start-up are all this box.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
