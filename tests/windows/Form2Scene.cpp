// Form2 as a user sees it after a press of "РАСЧЕТ ТРАНСФОРМАТОРА" on the default inputs, for
// scripts/screenshot. Runs until it is closed or ended.
#include <QApplication>
#include <QPushButton>

#include "Extended.h"
#include "Frame.h"
#include "Unit2.h"
#include "Windows.h"

int main(int argc, char* argv[])
{
    SetArithmeticControl();
    QApplication application(argc, argv);
    SetUpFrame();

    TForm2 form2;
    Form2 = &form2;
    MakeVisible(Form2);
    Form2->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    return application.exec();
}
