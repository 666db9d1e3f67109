#include "Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include "Errors.h"
#include "Fonts.h"
#include "Guard.h"
#include "Icons.h"
#include "Pictures.h"
#include "Shell.h"
#include "StageWindows.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Windows.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // A plain window with its menu bar over the controls: the same to see and use as a main
    // window of the toolkit, without its docking and tool bar machinery at start-up.
    Layout->setMenuBar(MainMenu1);
    setWindowIcon(WindowIcon());
    Image1->setPixmap(QPixmap::fromImage(ReadBitmap(QStringLiteral(":/resources/Splash.bmp"))));
    setFont(MainWindowFont());
    // The drop-down is a window of its own, which takes no font from the main window.
    N1->setFont(font());
    move(242, 88);
    // The controls' surface whole under the menu bar, however tall the menu font makes it.
    resize(ClientArea->width(), MainMenu1->sizeHint().height() + ClientArea->height());

    // The splash counts from the window's creation, not from its first showing.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start(2500);
    if (!Timer1->isActive())
        throw Exception("Not enough timers available");

    // The first control in tab order, and during the splash the only one shown.
    Button1->setFocus();

    ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    ConnectGuarded(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    ConnectGuarded(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    ConnectGuarded(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    ConnectGuarded(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    ConnectGuarded(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    ConnectGuarded(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    ConnectGuarded(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    ConnectGuarded(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    ConnectGuarded(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    ConnectGuarded(N2, &QAction::triggered, this, &TForm1::N2Click);
    ConnectGuarded(Readme1, &QAction::triggered, this, &TForm1::Readme1Click);
    ConnectGuarded(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The other windows may still be shown; the program ends all the same.
    QCoreApplication::quit();
}

void TForm1::Button1Click()
{
    close();
}

void TForm1::Button2Click()
{
    MakeVisible(Form2);
}

void TForm1::Button3Click()
{
    ShowStageWindow(TStage::MainDimensions, {this, Form2});
}

void TForm1::Button4Click()
{
    ShowStageWindow(TStage::LvWinding, {this, Form2});
}

void TForm1::Button5Click()
{
    ShowStageWindow(TStage::HvWinding, {this, Form2});
}

void TForm1::Button6Click()
{
    ShowStageWindow(TStage::ShortCircuitLosses, {this, Form2});
}

void TForm1::Button7Click()
{
    ShowStageWindow(TStage::ShortCircuitVoltage, {this, Form2});
}

void TForm1::Button8Click()
{
    ShowStageWindow(TStage::MagneticSystem, {this, Form2});
}

void TForm1::Button9Click()
{
    ShowStageWindow(TStage::NoLoad, {this, Form2});
}

void TForm1::Button10Click()
{
    ShowStageWindow(TStage::WindingThermal, {this, Form2});
}

void TForm1::Button11Click()
{
    ShowStageWindow(TStage::TankThermal, {this, Form2});
}

void TForm1::N2Click()
{
    MakeVisible(Form3);
}

void TForm1::Readme1Click()
{
    ShellExecuteA(this, QStringLiteral("Readme.txt"));
}

void TForm1::Timer1Timer()
{
    // 1. The splash ends once: the timer stops for good, and goes when this tick is over.
    Timer1->stop();
    Timer1->deleteLater();
    Timer1 = nullptr;
    // 2. The picture goes; the window's background shows where it was.
    delete Image1;
    Image1 = nullptr;
    // 3. The stages, first to last; the focus stays where it was.
    for (QPushButton* stage : {Button2, Button3, Button4, Button5, Button6, Button7, Button8,
                               Button9, Button10, Button11})
        stage->show();
}
