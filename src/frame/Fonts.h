#pragma once

#include <QFont>

// The windows name the fonts their layouts were drawn with. Fonts of nearly the same widths
// stand in for them, so that every unit still stands just right of its field.
void RegisterFontStandIns();

QFont WindowFont();   // "MS Sans Serif", 11 pixels
// The window font by its stand-in's own name, for the main window, the one shown at start-up: a
// family the system lacks sends the toolkit through all its fonts for a fallback before it tries
// the stand-in, a millisecond the first paint would wait for. The other windows pay it unseen,
// before their first showing.
QFont MainWindowFont();
QFont HeadingFont();  // "Book Antiqua", 13 pixels, bold
QFont ButtonFont();   // "MS Sans Serif", 11 pixels, bold
