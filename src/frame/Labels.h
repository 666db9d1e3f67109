#pragma once

#include <QString>

class QLabel;
class QWidget;

// Labels size themselves to their text: they grow or shrink to the right, their left edge
// staying where the layout put it.
void SetLabelText(QLabel* label, const QString& text);

// Fits every label on a surface to the text it holds.
void FitLabels(QWidget* surface);
