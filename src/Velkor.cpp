#include <QApplication>

#include "Extended.h"
#include "Frame.h"
#include "Unit2.h"
#include "Windows.h"

int main(int argc, char* argv[])
{
    SetArithmeticControl();
    QApplication application(argc, argv);
    SetUpFrame();

    // Until the main window exists, the electrical quantities window is the program.
    TForm2 form2;
    Form2 = &form2;
    MakeVisible(Form2);
    return application.exec();
}
