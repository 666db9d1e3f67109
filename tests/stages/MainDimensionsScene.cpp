// The main dimensions window after Example D's first two stages, for scripts/screenshot; with
// "first", as it is before the first stage; with "again", once the first stage has been computed
// again for 400 kVA. Keeps its design in a folder of its own, gone when
// it ends; runs until it is closed or ended.
#include <QApplication>
#include <QPushButton>

#include "ExampleD.h"
#include "Frame.h"
#include "StageProgram.h"
#include "StageWindows.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    SetUpFrame();

    TForm2 form2;
    Form2 = &form2;
    const bool beforeFirstStage = argc > 1 && QByteArray(argv[1]) == "first";
    if (!beforeFirstStage)
        CalculateExampleD(Form2);
    ShowStageWindow(TStage::MainDimensions, {Form2, Form2});
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (beforeFirstStage || window->windowTitle() != QStringLiteral("Расчет основных размеров трансформатора"))
            continue;
        ChooseExampleD(window);
        window->findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    }
    if (argc > 1 && QByteArray(argv[1]) == "again")
        CalculateExampleD(Form2, 400);
    return QApplication::exec();
}
