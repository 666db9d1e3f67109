#pragma once

class QWidget;

// A hidden window is shown where it was last (the first time where its layout places it) and
// becomes the active window. One that is already visible is left alone: neither raised nor
// activated, even when it lies behind another.
void MakeVisible(QWidget* window);

// The design windows' rule: a window asked for comes to the front and becomes the active window,
// shown first where it was last if it was hidden, restored if it was minimised.
void BringToFront(QWidget* window);

// Closing the window only hides it, with its contents, size and place kept for the next time;
// if it was the active window, another visible window of the program becomes active.
void HideOnClose(QWidget* window);
