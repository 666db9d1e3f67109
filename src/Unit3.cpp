#include "Unit3.h"

#include <QPixmap>

#include "Fonts.h"
#include "Guard.h"
#include "Icons.h"
#include "Labels.h"
#include "Pictures.h"
#include "Shell.h"
#include "Unit1.h"
#include "Windows.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TControlsMaking making, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("О программе"));
    resize(225, 241);
    setWindowIcon(WindowIcon());
    move(290, 108);
    HideOnClose(this);
    if (making == TControlsMaking::AtOnce)
        MakeControls();
}

void TForm3::setVisible(bool visible)
{
    // Made before the window first shows, it opens whole.
    if (visible && !madeControls_)
        MakeControls();
    QWidget::setVisible(visible);
}

void TForm3::MakeControls()
{
    madeControls_ = true;
    setupUi(this);
    Image1->setPixmap(QPixmap::fromImage(ReadBitmap(QStringLiteral(":/resources/Emblem.bmp"))));

    setFont(WindowFont());
    QFont name = WindowFont();
    name.setFamily(QStringLiteral("Century Gothic"));
    name.setPixelSize(16);
    name.setBold(true);
    Label7->setFont(name);
    QFont description = WindowFont();
    description.setPixelSize(13);
    for (QLabel* label : {Label1, Label2, Label3})
        label->setFont(description);
    QPalette navy = StaticText1->palette();
    navy.setColor(QPalette::WindowText, Qt::darkBlue);
    StaticText1->setPalette(navy);
    StaticText2->setPalette(navy);
    FitLabelsWhenShown(this, ClientArea);

    // The only control that takes the focus, so Enter and Space always close the window.
    Button1->setFocus();

    ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    ConnectGuarded(StaticText1, &Link::clicked, this, &TForm3::StaticText1Click);
    ConnectGuarded(StaticText2, &Link::clicked, this, &TForm3::StaticText2Click);
}

void TForm3::Button1Click()
{
    close();
}

// The addresses are made of what the links show; the main window owns the request.
void TForm3::StaticText1Click()
{
    ShellExecuteA(Form1, QStringLiteral("http://") + StaticText1->text());
}

void TForm3::StaticText2Click()
{
    ShellExecuteA(Form1, QStringLiteral("mailto:") + StaticText2->text());
}
