#pragma once

#include <QWidget>

#include "ControlsMaking.h"
#include "ui_Unit3.h"

// The About window: the program's name and version, what it calculates, its authors and two
// links to reach them. Its texts are fixed; closing it only hides it.
class TForm3 : public QWidget, private Ui::TForm3 {
    Q_OBJECT

public:
    explicit TForm3(TControlsMaking making = TControlsMaking::AtOnce, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

private:
    void MakeControls();

    bool madeControls_ = false;
    void Button1Click();
    void StaticText1Click();
    void StaticText2Click();
};

extern TForm3* Form3;
