#pragma once

#include <QString>

class QLabel;
class QWidget;

// Labels size themselves to their text: they grow or shrink to the right, their left edge
// staying where the layout put it.
void SetLabelText(QLabel* label, const QString& text);

// Fits every label on a surface to the text it holds when the window is first shown: measuring
// texts loads their fonts, which a window that starts hidden need not pay for while the program
// starts. Picture boxes keep their size.
void FitLabelsWhenShown(QWidget* window, QWidget* surface);
