#pragma once

#include <QString>

// Shows a notice of a calculation in a modal dialog with the application title, no icon and
// one "OK" button (also Enter and Esc), and returns when the user has closed it.
void ShowNotice(const QString& text);
