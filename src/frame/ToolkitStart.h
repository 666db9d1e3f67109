#pragma once

#include <memory>

class QApplication;

// Starts the windowing toolkit, with the program's name alone for its command line. When it
// cannot start (no display, one that cannot be reached, a platform that does not load), the
// program ends here with exit code 1 and one line on stderr that says so, instead of the
// toolkit's abort; what the toolkit says while it starts is passed on once it has started.
std::unique_ptr<QApplication> StartToolkit(char* programName);
