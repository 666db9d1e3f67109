#pragma once

#include <functional>

#include <QTest>

#include "CurrentDesign.h"
#include "Design.h"
#include "ExampleD.h"
#include "OutOfDateStages.h"
#include "ReferenceTables.h"
#include "StageTable.h"
#include "StageWindowProbe.h"
#include "StageWindows.h"
#include "Unit1.h"
#include "Unit2.h"

// What the stage window tests do through the main window, by stage.

inline void Open(TStage stage)
{
    const char* const buttons[] = {"Button2", "Button3", "Button4", "Button5",  "Button6",
                                   "Button7", "Button8", "Button9", "Button10", "Button11"};
    Named<QPushButton>(QString::fromLatin1(buttons[int(stage) - 1]), Form1)->click();
}

inline void Calculate(TStage stage)
{
    Click(QStringLiteral("Calculate"), Window(stage));
}

inline bool Shown(const QString& name, TStage stage)
{
    return Named(name, Window(stage))->isVisibleTo(Window(stage));
}

// Example D through the windows up to the stage: the first two stages, then the LV winding
// with the designer's conductor, then every later stage with its defaults but the no-load
// stage's assumed steel data; the rating's no-load guarantees typed with the main dimensions once
// the core is asked for.
inline void ComputeExampleD(TStage last)
{
    CalculateExampleD(Form2);
    Open(TStage::MainDimensions);
    ChooseExampleD(Window(TStage::MainDimensions));
    if (last >= TStage::MagneticSystem)
        ChooseExampleDNoLoad(Window(TStage::MainDimensions));
    Calculate(TStage::MainDimensions);
    if (last >= TStage::LvWinding) {
        Open(TStage::LvWinding);
        ChooseExampleDConductor(Window(TStage::LvWinding));
        Calculate(TStage::LvWinding);
    }
    for (TStage stage : {TStage::HvWinding, TStage::ShortCircuitLosses, TStage::ShortCircuitVoltage,
                         TStage::MagneticSystem, TStage::NoLoad, TStage::WindingThermal, TStage::TankThermal})
        if (last >= stage) {
            Open(stage);
            if (stage == TStage::NoLoad)
                ChooseExampleDSteel(Window(stage));
            Calculate(stage);
        }
}

// Example D as ComputeExampleD leaves it, up to the stage, but computed in the process: the first
// stage typed into the electrical quantities window, the later ones by the design's own
// functions with the designer's values that the clicked path types. Only the last stage's window
// is opened; a case opens any other it looks at. The clicked path itself runs once per stage, in
// the cases that compare every result it shows. The adjustment changes the design's choices
// before any stage computes.
inline void StartFromExampleD(TStage last, const std::function<void(TDesign&)>& adjust = {})
{
    CalculateExampleD(Form2);
    TDesign& design = CurrentDesign().Design();
    const auto choose = [&design](TStage stage, const auto& choices) {
        for (const TExampleChoice& choice : choices)
            design.Overrides.Set(stage, choice.Key, double(choice.Value));
    };
    if (last >= TStage::MainDimensions)
        choose(TStage::MainDimensions, ExampleDChoices);
    if (last >= TStage::MagneticSystem) {
        design.Rating.NoLoadLoss = double(ExampleDNoLoadLoss);
        design.Rating.NoLoadCurrent = double(ExampleDNoLoadCurrent);
    }
    if (last >= TStage::LvWinding)
        choose(TStage::LvWinding, ExampleDConductor);
    if (last >= TStage::NoLoad)
        choose(TStage::NoLoad, ExampleDSteel);
    if (adjust)
        adjust(design);
    for (int stage = int(TStage::MainDimensions); stage <= int(last); ++stage)
        StageRow(TStage(stage)).Compute(design, BuiltInReferenceTables());
    CurrentDesign().Keep();
    if (last >= TStage::MainDimensions)
        Open(last);
}
