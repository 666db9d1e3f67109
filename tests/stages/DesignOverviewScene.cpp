// The whole design at a glance after Example D through the tank, each stage computed through its
// window; with "out-of-date", the HV winding computed again after them. For scripts/screenshot.
// Keeps its design in a folder of its own, gone when it ends; runs until it is closed or ended.
#include <QApplication>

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
    ComputeExampleD(TStage::TankThermal);
    if (argc > 1 && QByteArray(argv[1]) == "out-of-date") {
        Open(TStage::HvWinding);
        Calculate(TStage::HvWinding);
    }
    Named<QPushButton>(QStringLiteral("Overview"), Window(TStage::HvWinding))->click();
    Form2->hide();
    for (int stage = int(TStage::MainDimensions); stage <= StageCount; ++stage)
        Window(TStage(stage))->hide();
    return QApplication::exec();
}
