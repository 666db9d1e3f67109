#pragma once

#include <optional>

#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>

#include "CurrentDesign.h"
#include "Design.h"
#include "Frame.h"
#include "ProgramWindows.h"

Q_DECLARE_METATYPE(TStage)

// The design as the next start finds it.
inline TCurrentDesign ReopenedAutosave()
{
    return TCurrentDesign(
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/current-design.json"))
            .filesystemFilePath());
}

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
