#pragma once

#include <QSize>

class QWidget;

// Where the design's windows first open: the stage windows a step further right and down than
// the one before, three steps in turn, the window of all stages a fourth step, so that none
// hides the caption of its neighbours; each within the screen's free area with its frame.

// The size a window may take in a free area of that size.
QSize DesignWindowRoom(QSize available);

// Sized to what it wants within its room, and placed at its step (0 to 3).
void PlaceDesignWindow(QWidget* window, QSize wanted, int place);
