#pragma once

#include <QIcon>

// The transformer emblem that every window shows in its caption bar, read once.
QIcon WindowIcon();

// The burning torch in front of a blue disc: the program's own icon, for the task bar and the
// desktop's menu. Set once at start-up as the application's icon.
QIcon ApplicationIcon();
