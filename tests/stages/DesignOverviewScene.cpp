// The whole design at a glance after Example D through the tank, each stage computed through its
// window; with "out-of-date", the HV winding computed again after them; with "smooth-tank", the
// tank computed again without tubes, too hot for its limits. For scripts/screenshot.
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
    const QByteArray shown = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (shown == "out-of-date") {
        Open(TStage::HvWinding);
        Calculate(TStage::HvWinding);
    }
    if (shown == "smooth-tank") {
        Named<QLineEdit>(QStringLiteral("rows"), Window(TStage::TankThermal))->setText(QStringLiteral("0"));
        Calculate(TStage::TankThermal);
    }
    Named<QPushButton>(QStringLiteral("Overview"), Window(TStage::HvWinding))->click();
    Form2->hide();
    for (int stage = int(TStage::MainDimensions); stage <= StageCount; ++stage)
        Window(TStage(stage))->hide();
    return QApplication::exec();
}
