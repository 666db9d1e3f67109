#pragma once

#include <QWidget>

#include "ControlsMaking.h"
#include "ui_Unit2.h"

// The electrical quantities window: rating data typed into its fields, the kind of device, the
// connection and the direction picked in its radio-button groups, and the results of the
// transformer and the autotransformer calculations in its two panels. Its controls are its
// whole state; closing it only hides it.
class TForm2 : public QWidget, private Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(TControlsMaking making = TControlsMaking::AtOnce, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

private:
    void MakeControls();

    bool madeControls_ = false;
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm2* Form2;
