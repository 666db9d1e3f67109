#include <gtest/gtest.h>

#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "ExampleD.h"
#include "LvWinding.h"
#include "ReferenceTables.h"
#include "WindingValues.h"

namespace {

struct ResultRow {
    const char* name;
    double TLvWindingResult::*member;
    double expected;
};

// The worked example's stage-3 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"uв final", &TLvWindingResult::TurnVoltage, 6.79236},
    {"Bс actual", &TLvWindingResult::LimbInduction, 1.60692},
    {"П1′ required", &TLvWindingResult::RequiredSection, 114.149e-6},
    {"hв1′ target", &TLvWindingResult::TargetTurnHeight, 16.4166e-3},
    {"П″ one conductor", &TLvWindingResult::ConductorSection, 18.3306e-6},
    {"П1 six conductors", &TLvWindingResult::Section, 109.984e-6},
    {"J1", &TLvWindingResult::CurrentDensity, 3.28088e6},
    {"a′", &TLvWindingResult::InsulatedThickness, 2.81e-3},
    {"b′", &TLvWindingResult::InsulatedWidth, 8.45e-3},
    {"hв1", &TLvWindingResult::TurnHeight, 16.9e-3},
    {"l1", &TLvWindingResult::Height, 0.3042},
    {"a1", &TLvWindingResult::RadialSize, 0.02186},
    {"D1′", &TLvWindingResult::InnerDiameter, 0.173},
    {"D1″", &TLvWindingResult::OuterDiameter, 0.21672},
    {"D1ср", &TLvWindingResult::MeanDiameter, 0.19486},
    {"П01 with the channel", &TLvWindingResult::CoolingSurface, 1.676},
    {"Go1", &TLvWindingResult::MetalMass, 61.1211},
};

TEST(LvWinding, ExampleDFigures)
{
    const TLvWindingResult r = CalcLvWinding(ExampleLvWindingInput());
    EXPECT_EQ(r.Turns, 34);
    EXPECT_EQ(r.TurnsPerLayer, 17);
    EXPECT_EQ(r.ParallelCount, 6);
    EXPECT_EQ(r.CoolingFaces, 2);
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(r.*row.member, row.expected), 1e-5) << row.name << ": " << r.*row.member;
}

// The worked example's 2 × 3 parallels pass every check but the one against radial parallels.
TEST(LvWinding, ExampleDWarnsOnlyOfRadialParallels)
{
    const TLvWindingResult r = CalcLvWinding(ExampleLvWindingInput());
    for (const TCheck& check : r.Checks) {
        EXPECT_EQ(check.Level, check.Key == "nrad1" ? TCheckLevel::Warning : TCheckLevel::Passed)
            << check.Key << ": " << check.Message();
        if (check.Key == "nrad1") {
            EXPECT_NE(check.Message().find("радиальные параллели без транспозиции"), std::string::npos);
        }
    }
}

struct CheckRow {
    const char* name;
    void (*change)(TLvWindingInput&);
    const char* key;
    const char* advice;  // part of the warning's text
};

const CheckRow Warnings[] = {
    {"winding height: 15 mm allowance puts l1 7 % above l",
     [](TLvWindingInput& in) { in.HeightAllowance = 0.015; }, "l1", "больше допуска 5 %"},
    {"winding height: one conductor along the height, half the height",
     [](TLvWindingInput& in) { in.Conductor.AxialCount = 1; }, "l1", "число проводов по высоте"},
    {"J1: four parallels instead of six", [](TLvWindingInput& in) { in.Conductor.RadialCount = 2; }, "J1",
     "большего сечения"},
    {"Bс: 1.6069 T against 1.55 T chosen", [](TLvWindingInput& in) { in.LimbInduction = 1.55; }, "Bc",
     "измените диаметр стержня dн"},
    {"Bс above the table's maximum", [](TLvWindingInput& in) { in.MaxInduction = 1.60; }, "Bc", "выберите больший"},
    {"type: 1000 kVA of copper", [](TLvWindingInput& in) { in.RatedPower = 1000; }, "winding1", "винтовая обмотка"},
    {"type: 900 A a turn", [](TLvWindingInput& in) { in.PhaseCurrent = 900; }, "winding1", "винтовая обмотка"},
    {"conductor outside the tolerances", [](TLvWindingInput& in) { in.Conductor.Width = 0.0095; }, "wire1",
     "вне допусков"},
};

TEST(LvWinding, ChecksWarnWithTheirMend)
{
    for (const CheckRow& row : Warnings) {
        TLvWindingInput in = ExampleLvWindingInput();
        row.change(in);
        bool found = false;
        for (const TCheck& check : CalcLvWinding(in).Checks)
            found = found || (check.Key == row.key && check.Level == TCheckLevel::Warning &&
                              check.Message().find(row.advice) != std::string::npos);
        EXPECT_TRUE(found) << row.name;
    }
}

// Every bound of the usual range that the design passes is named, in the range's order, each
// in its unit; within them the check passes.
TEST(LvWinding, TypeAdviceNamesEveryBoundPassed)
{
    TLvWindingInput in = ExampleLvWindingInput();
    EXPECT_EQ(CheckNamed(CalcLvWinding(in).Checks, "winding1").Level, TCheckLevel::Passed);
    in.RatedPower = 1000;
    in.MinTurnSection = 1e-3;
    const TLvWindingResult r = CalcLvWinding(in);
    EXPECT_EQ(CheckNamed(r.Checks, "winding1").Message(),
              "Цилиндрическая обмотка из прямоугольного провода вне обычной области применения (мощность S = 1000 "
              "кВА выше 630 кВА; сечение витка " + Shown(r.Section * 1e6) +
                  " мм² меньше 1000 мм²): рекомендуется винтовая обмотка.");
}

// One layer without a channel: the turns in one layer, one cooled face; two layers without a
// channel are parted by paper.
TEST(LvWinding, LayersAndChannel)
{
    TLvWindingInput in = ExampleLvWindingInput();
    in.Layers = 1;
    TLvWindingResult r = CalcLvWinding(in);
    EXPECT_EQ(r.TurnsPerLayer, 34);
    EXPECT_EQ(r.CoolingFaces, 1);
    EXPECT_DOUBLE_EQ(r.RadialSize, 3 * 0.00281);

    in = ExampleLvWindingInput();
    in.LayerChannel = 0;
    r = CalcLvWinding(in);
    EXPECT_EQ(r.CoolingFaces, 1);
    EXPECT_DOUBLE_EQ(r.RadialSize, 6 * 0.00281 + 0.00024);
}

struct ImpossibleRow {
    const char* name;
    void (*spoil)(TLvWindingInput&);
    const char* named;  // what the message names
};

const ImpossibleRow Impossible[] = {
    {"zero turns: uв above twice Uф1", [](TLvWindingInput& in) { in.TurnVoltage = 500; }, "округляется до нуля"},
    {"no conductor fits: the wire table has none that thick",
     [](TLvWindingInput& in) { in.Conductor = {}; in.Wires.Thicknesses = {{0.001, 0.0005}}; },
     "Ни один прямоугольный провод таблицы T14 не подходит"},
    {"three layers", [](TLvWindingInput& in) { in.Layers = 3; }, "nсл1"},
    {"zero parallels", [](TLvWindingInput& in) { in.Conductor.AxialCount = 0; }, "nос"},
    {"a corner radius that leaves no section",
     [](TLvWindingInput& in) { in.Conductor.CornerRadius = 0.01; }, "Радиус закругления"},
    {"negative channel", [](TLvWindingInput& in) { in.LayerChannel = -0.005; }, "a11"},
    {"NaN current", [](TLvWindingInput& in) { in.PhaseCurrent = 0.0 / 0.0; }, "Iф1"},
    {"cooling share above one", [](TLvWindingInput& in) { in.CoolingShare = 1.5; }, "k"},
    {"a file's million widths, not enumerated",
     [](TLvWindingInput& in) { in.Conductor = {}; in.Wires.Widths.assign(1000000, 0.008); }, "число ширин"},
    {"a file's thousand parallels, not enumerated",
     [](TLvWindingInput& in) { in.Conductor = {}; in.Wires.MaxRadial = 1000; }, "по радиусу"},
};

TEST(LvWinding, ImpossibleInputNamesTheQuantity)
{
    for (const ImpossibleRow& row : Impossible) {
        TLvWindingInput in = ExampleLvWindingInput();
        row.spoil(in);
        try {
            CalcLvWinding(in);
            ADD_FAILURE() << row.name << ": no error";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find(row.named), std::string::npos) << row.name << ": " << error.Message();
        }
    }
}

// What was tried is named, so that the designer sees what to change.
TEST(LvWinding, NoConductorSaysWhatWasTried)
{
    TLvWindingInput in = ExampleLvWindingInput();
    in.Conductor = {};
    in.Wires.Widths = {0.003};
    try {
        CalcLvWinding(in);
        ADD_FAILURE() << "computed";
    } catch (const EDesignError& error) {
        for (const char* part : {"П1′ = 114.15 мм²", "hв1′ = 16.417 мм", "a 2.24–2.5 мм", "b 3–3 мм", "nос 1–4",
                                 "nрад 1–4", "не более 5 %", "b/a от 1.3 до 5"})
            EXPECT_NE(error.Message().find(part), std::string::npos) << part << ": " << error.Message();
    }
}

} // namespace
