// Not part of the program: the least a program of the same toolkit does to show a window of the
// main window's size, the peer of Velkor in the start-up benchmark.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(322, 384);
    window.show();
    return QApplication::exec();
}
