#include <memory>

#include <QApplication>

#include "Application.h"
#include "Extended.h"
#include "Frame.h"
#include "ToolkitStart.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

int main(int, char* argv[])
{
    SetArithmeticControl();
    // The program takes no command line: the toolkit is given the program's name alone.
    const std::unique_ptr<QApplication> application = StartToolkit(argv[0]);
    SetUpFrame();
    return RunApplication([] {
        CreateForm(Form1);
        // Hidden until asked for: their controls wait for their first showing, and the main
        // window's first paint waits for neither.
        CreateForm(Form2, TControlsMaking::WhenFirstShown);
        CreateForm(Form3, TControlsMaking::WhenFirstShown);
    });
}
