#pragma once

#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

// The look the stage windows share with the electrical quantities window: the button-face
// surface, navy headings, sunken panels and value labels that stand as light boxes.

// The window's font and surface.
void SetStageWindowLook(QWidget* window);

QLabel* MakeHeading(const QString& text, QWidget* parent = nullptr);

// A value label: a light box that spans its text.
QLabel* MakeValueBox(QWidget* parent = nullptr);

// An input field some ten digits wide.
QLineEdit* MakeField(QWidget* parent = nullptr);

// A lowered box around the layout.
QWidget* MakePanel(QLayout* content, QWidget* parent = nullptr);

// A warning beside a value: dark red, wrapped.
QLabel* MakeWarning(QWidget* parent = nullptr);

// A figure to check before it is trusted stands out in dark red and bold.
void MarkDoubtful(QLabel* label, bool doubtful);
