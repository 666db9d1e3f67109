// One stage window, or with "all" the window of all stages, on Example D: with "before", the
// stages before it computed and it not yet; with "after", computed through it (for "all", every
// stage). With a design file after them, that design as the file holds it. For
// scripts/screenshot. Keeps its design in a folder of its own, gone when it ends; runs until it
// is closed or ended.
#include <QApplication>
#include <QFileInfo>

#include "CurrentDesign.h"
#include "DesignFileIo.h"
#include "DesignOverviewWindow.h"
#include "Frame.h"
#include "ProgramWindows.h"
#include "StageProgram.h"
#include "StageSteps.h"

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    SetUpFrame();
    ProgramWindows windows;
    const QByteArray which = argc > 1 ? QByteArray(argv[1]) : QByteArray("2");
    const bool after = argc > 2 && QByteArray(argv[2]) == "after";
    const bool all = which == "all";
    const TStage stage = all ? TStage::TankThermal : TStage(which.toInt());
    if (!HasStageWindow(stage) || stage == TStage::ElectricalQuantities)
        return 2;
    const TStage last = after ? stage : all ? TStage::ElectricalQuantities : TStage(int(stage) - 1);
    if (argc > 3) {
        CalculateExampleD(Form2);
        CurrentDesign().Design() = LoadDesign(QFileInfo(QString::fromLocal8Bit(argv[3])).filesystemFilePath());
        CurrentDesign().Keep();
    } else {
        StartFromExampleD(last);
    }
    Open(all ? TStage::MainDimensions : stage);
    if (all)
        Named<QPushButton>(QStringLiteral("Overview"), Window(TStage::MainDimensions))->click();
    Form2->hide();
    for (int other = int(TStage::MainDimensions); all && other <= StageCount; ++other)
        if (QWidget* window = Window(TStage(other)))
            window->hide();
    return QApplication::exec();
}
