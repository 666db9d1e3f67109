#pragma once

#include <QWidget>

#include "ui_Unit1.h"

class QTimer;

// The main window: a splash picture for its first 2.5 seconds, then the column of design-stage
// buttons in its place; the Help menu opens the About window and the read-me document.
// Closing it ends the program, whatever else is shown.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    // Throws when the system cannot give the splash its timer.
    explicit TForm1(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void N2Click();
    void Readme1Click();
    void Timer1Timer();

    QTimer* Timer1;
};

extern TForm1* Form1;
