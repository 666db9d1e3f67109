#pragma once

#include <QIcon>

// The transformer emblem that every window shows in its caption bar.
QIcon WindowIcon();
