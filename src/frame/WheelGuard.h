#pragma once

class QWidget;

// In the window, the mouse wheel changes a list's choice only while the list has the focus;
// otherwise it scrolls the panel under the pointer, as if the list were not there. A stray turn of
// the wheel while reading the results must not change the design.
void GuardWheel(QWidget* window);
