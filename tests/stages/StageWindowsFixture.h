#pragma once

#include <optional>

#include <QObject>

#include "CurrentDesign.h"
#include "Design.h"
#include "Frame.h"
#include "ProgramWindows.h"

Q_DECLARE_METATYPE(TStage)

// The program's windows made afresh for each case, on an empty design, so that no case inherits
// another's choices or windows.
class StageWindowsFixture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }
    void init()
    {
        windows.emplace();
        CurrentDesign().Design() = TDesign{};
        CurrentDesign().Keep();
    }
    void cleanup() { windows.reset(); }

private:
    std::optional<ProgramWindows> windows;
};
