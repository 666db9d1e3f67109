#pragma once

#include <QColor>

// The colours the charts share, so that a winding or a failed limit reads alike in each.
inline const QColor LvColour(30, 80, 170);
inline const QColor HvColour(0, 135, 90);
inline const QColor FailColour(210, 0, 0);
inline const QColor GridColour(220, 220, 220);
