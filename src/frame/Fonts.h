#pragma once

#include <QFont>

// The windows name the fonts their layouts were drawn with. Fonts of nearly the same widths
// stand in for them, so that every unit still stands just right of its field.
void RegisterFontStandIns();

QFont WindowFont();   // "MS Sans Serif", 11 pixels
QFont HeadingFont();  // "Book Antiqua", 13 pixels, bold
QFont ButtonFont();   // "MS Sans Serif", 11 pixels, bold
