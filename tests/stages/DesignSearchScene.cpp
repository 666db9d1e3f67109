// «Подбор проекта» over Example D computed through the tank, its search run: with "toc", by the
// TOC with A = 2000 and B = 300 руб./W; with "nothing", a no-load guarantee no core meets; with a
// design file after it, over that design. For scripts/screenshot. Runs until it is closed or ended.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "DesignFileIo.h"
#include "DesignSearchDialog.h"
#include "Frame.h"
#include "ProgramWindows.h"
#include "StageProgram.h"
#include "StageSteps.h"

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    SetUpFrame();
    ProgramWindows windows;
    StartFromExampleD(TStage::TankThermal);
    Form2->hide();
    Window(TStage::TankThermal)->hide();
    const QByteArray shown = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (argc > 2) {
        CurrentDesign().Design() = LoadDesign(QFileInfo(QString::fromLocal8Bit(argv[2])).filesystemFilePath());
        CurrentDesign().Keep();
    }
    if (shown == "nothing") {
        CurrentDesign().Design().Rating.NoLoadLoss = 200;
        CurrentDesign().Keep();
    }
    auto* dialog = new TDesignSearchDialog(CurrentDesign(), nullptr);
    if (shown == "toc") {
        Named<QRadioButton>(QStringLiteral("TocObjective"), dialog)->setChecked(true);
        Named<QLineEdit>(QStringLiteral("A"), dialog)->setText(QStringLiteral("2000"));
        Named<QLineEdit>(QStringLiteral("B"), dialog)->setText(QStringLiteral("300"));
    }
    dialog->show();
    Named<QPushButton>(QStringLiteral("Start"), dialog)->click();
    return QApplication::exec();
}
