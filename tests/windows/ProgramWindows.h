#pragma once

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

// The program's three windows, made in start-up's order into their global references, which
// are cleared again when they go.
class ProgramWindows {
public:
    ProgramWindows()
    {
        Form1 = (form1_ = std::make_unique<TForm1>()).get();
        Form2 = (form2_ = std::make_unique<TForm2>()).get();
        Form3 = (form3_ = std::make_unique<TForm3>()).get();
    }
    ~ProgramWindows()
    {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
};
