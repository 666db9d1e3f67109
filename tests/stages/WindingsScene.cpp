// The LV ("lv") or HV ("hv") winding window after Example D's first four stages, each computed
// through its window, for scripts/screenshot; with "first", the HV window before the LV winding
// is computed; with "again", the LV window once the main dimensions are computed again. Keeps its design in a folder of its own, gone when it ends; runs until it is
// closed or ended.
#include <QApplication>
#include <QPushButton>

#include "ExampleD.h"
#include "Frame.h"
#include "StageProgram.h"
#include "StageWindowFinder.h"
#include "StageWindows.h"
#include "Unit2.h"

namespace {

void Calculate(QWidget* window)
{
    window->findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
}

}  // namespace

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    SetUpFrame();
    const QByteArray which = argc > 1 ? QByteArray(argv[1]) : QByteArray("lv");

    TForm2 form2;
    Form2 = &form2;
    QWidget mainWindow;
    const TStageNeighbours neighbours{&mainWindow, Form2};
    CalculateExampleD(Form2);
    ShowStageWindow(TStage::MainDimensions, neighbours);
    ChooseExampleD(Window(TStage::MainDimensions));
    Calculate(Window(TStage::MainDimensions));
    Window(TStage::MainDimensions)->hide();
    ShowStageWindow(TStage::LvWinding, neighbours);
    if (which != "first") {
        ChooseExampleDConductor(Window(TStage::LvWinding));
        Calculate(Window(TStage::LvWinding));
    }
    if (which == "again") {
        Window(TStage::MainDimensions)->findChild<QLineEdit*>(QStringLiteral("dn"))->setText(ExampleText(0.17L));
        Calculate(Window(TStage::MainDimensions));
    }
    if (which == "hv" || which == "first") {
        Window(TStage::LvWinding)->hide();
        ShowStageWindow(TStage::HvWinding, neighbours);
        if (which == "hv")
            Calculate(Window(TStage::HvWinding));
    }
    return QApplication::exec();
}
