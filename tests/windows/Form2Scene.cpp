// Form2 as a user sees it, for scripts/screenshot. Runs until it is closed or ended.
//   form2_scene            after a press of "РАСЧЕТ ТРАНСФОРМАТОРА" on the default inputs
//   form2_scene defaults   as it first opens
//   form2_scene error      with the error box open over it, "x" typed into Edit3
//   form2_scene notice     with the notice of the autotransformer open over it
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Extended.h"
#include "Frame.h"
#include "RadioGroup.h"
#include "Unit2.h"
#include "Windows.h"

int main(int argc, char* argv[])
{
    SetArithmeticControl();
    QApplication application(argc, argv);
    SetUpFrame();
    const QString scene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    TForm2 form2;
    Form2 = &form2;
    MakeVisible(Form2);
    auto* calculate = Form2->findChild<QPushButton*>(QStringLiteral("Button1"));
    if (scene == QLatin1String("error")) {
        Form2->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("x"));
        // The box opens from the message loop, as after a click.
        QTimer::singleShot(0, calculate, &QPushButton::click);
    } else if (scene == QLatin1String("notice")) {
        // A three-phase autotransformer in delta: only a star applies.
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->SetItemIndex(1);
        QTimer::singleShot(0, Form2->findChild<QPushButton*>(QStringLiteral("Button2")),
                           &QPushButton::click);
    } else if (scene != QLatin1String("defaults")) {
        calculate->click();
    }
    return application.exec();
}
