// Not part of the program: a bare window with one push button, the least a program of the
// toolkit shows with a text on it. Set against the bare window, it tells what the first text
// costs: the font set-up and a font loaded.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window with a button"));
    window.resize(322, 384);
    QPushButton button(QStringLiteral("Выход"), &window);
    button.setGeometry(239, 336, 75, 25);
    window.show();
    return QApplication::exec();
}
