#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include "Extended.h"

// What a program that shows the stage windows, a test or a scene, makes before them: the
// arithmetic as start-up sets it, and a data folder of its own, never the user's, for the
// design it keeps; both last as long as the program.
class StageProgramData {
protected:
    StageProgramData()
    {
        SetArithmeticControl();
        qputenv("XDG_DATA_HOME", folder_.path().toLocal8Bit());
    }

private:
    QTemporaryDir folder_;
};

class StageProgram : private StageProgramData {
public:
    StageProgram(int& argc, char** argv) : application_(argc, argv) {}

private:
    QApplication application_;
};
