// The HV winding ("hv"), the short-circuit losses ("losses"), the short-circuit voltage and forces ("voltage"), the
// magnetic system ("core"), the no-load ("noload"), the windings' heating ("windings") or the
// tank ("tank") window after Example D's stages up to it, each computed through its window, for
// scripts/screenshot; with "disc" after it, the HV winding a disc one. Keeps its design in a folder of its own, gone when it ends; runs until it
// is closed or ended.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "ExampleD.h"
#include "Frame.h"
#include "StageProgram.h"
#include "StageWindowFinder.h"
#include "StageWindows.h"
#include "Unit2.h"

namespace {

// Shows the stage's window, computes it and hides it again unless it is the last.
void Compute(TStage stage, TStage last, bool discHv, const TStageNeighbours& neighbours)
{
    ShowStageWindow(stage, neighbours);
    if (stage == TStage::MainDimensions) {
        ChooseExampleD(Window(stage));
        ChooseExampleDNoLoad(Window(stage));
    }
    if (stage == TStage::LvWinding)
        ChooseExampleDConductor(Window(stage));
    if (stage == TStage::NoLoad)
        ChooseExampleDSteel(Window(stage));
    if (stage == TStage::HvWinding && discHv)
        Window(stage)->findChild<QLineEdit*>(QStringLiteral("type2"))->setText(QStringLiteral("1"));
    Window(stage)->findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    if (stage != last)
        Window(stage)->hide();
}

}  // namespace

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    SetUpFrame();
    const QByteArray shown = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const TStage last = shown == "hv"        ? TStage::HvWinding
                        : shown == "voltage" ? TStage::ShortCircuitVoltage
                        : shown == "core"  ? TStage::MagneticSystem
                        : shown == "noload" ? TStage::NoLoad
                        : shown == "windings" ? TStage::WindingThermal
                        : shown == "tank"     ? TStage::TankThermal
                                            : TStage::ShortCircuitLosses;
    const bool discHv = argc > 2 && QByteArray(argv[2]) == "disc";
    TForm2 form2;
    Form2 = &form2;
    QWidget mainWindow;
    const TStageNeighbours neighbours{&mainWindow, Form2};
    CalculateExampleD(Form2);
    for (int stage = int(TStage::MainDimensions); stage <= int(last); ++stage)
        Compute(TStage(stage), last, discHv, neighbours);
    return QApplication::exec();
}
