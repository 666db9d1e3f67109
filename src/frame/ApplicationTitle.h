#pragma once

#include <QString>

// The program's name as its task-bar entry, the notice dialog and the error box show it, made
// once from the name of the executable file.
QString ApplicationTitle();

// Drops the folders (up to the last separator of the platform or backslash), cuts the name at
// its first point and lowers every letter after the first: /usr/bin/MYCALC.EXE gives Mycalc.
QString ApplicationTitleFromPath(const QString& executablePath);
