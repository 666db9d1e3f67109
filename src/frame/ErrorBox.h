#pragma once

#include <QString>

#include "Errors.h"

// The error box's text for a message: a point is appended unless the message is empty or ends
// in a character that sorts at or before the point (".", " ", "!", ")", "%", ",", "-" ...).
QString ErrorBoxText(const QString& message);

// Shows the error that ended a user action and returns when the user has closed the box. The
// program's other windows take no input meanwhile and look as they did; afterwards the window
// that was active is active again, with the focus where it was.
void ShowError(const Exception& error);
