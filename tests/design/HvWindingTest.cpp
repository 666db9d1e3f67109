#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "HvWinding.h"

namespace {

struct ResultRow {
    const char* name;
    double THvWindingResult::*member;
    double expected;
};

// The worked example's stage-4 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"J2′ = 2Jср − J1", &THvWindingResult::TargetCurrentDensity, 3.04143e6},
    {"П2′ required", &THvWindingResult::RequiredSection, 4.74571e-6},
    {"d required", &THvWindingResult::RequiredDiameter, 2.45813e-3},
    {"d′", &THvWindingResult::InsulatedDiameter, 2.8e-3},
    {"П2", &THvWindingResult::Section, 4.90874e-6},
    {"J2", &THvWindingResult::CurrentDensity, 2.94042e6},
    {"Uмсл", &THvWindingResult::InterlayerVoltage, 1453.56},
    {"δмсл three sheets", &THvWindingResult::InterlayerInsulation, 0.36e-3},
    {"a2", &THvWindingResult::RadialSize, 0.03308},
    {"D2′", &THvWindingResult::InnerDiameter, 0.23472},
    {"D2″", &THvWindingResult::OuterDiameter, 0.30088},
    {"D2ср", &THvWindingResult::MeanDiameter, 0.2678},
    {"C = D2″ + a22", &THvWindingResult::LimbPitch, 0.31088},
    {"П02 with the channel", &THvWindingResult::CoolingSurface, 2.30336},
    {"Go2 all turns", &THvWindingResult::MetalMass, 98.5778},
    {"Go2н nominal turns", &THvWindingResult::NominalMetalMass, 93.7261},
};

TEST(HvWinding, ExampleDFigures)
{
    const THvWindingResult r = CalcHvWinding(ExampleHvWindingInput());
    EXPECT_EQ(r.NominalTurns, 850);
    EXPECT_EQ(r.TapStepTurns, 22);
    EXPECT_EQ(r.Turns, 894);
    EXPECT_EQ(r.Conductor.Diameter, 0.0025);
    EXPECT_EQ(r.Conductor.ParallelCount, 1);
    EXPECT_EQ(r.TurnsPerLayer, 107);
    EXPECT_EQ(r.Layers, 9);
    EXPECT_EQ(r.InterlayerSheets, 3);
    EXPECT_EQ(r.InterlayerOverhang, 0.016);
    EXPECT_EQ(r.InnerCoilLayers, 3);
    EXPECT_EQ(r.OuterCoilLayers, 6);
    EXPECT_EQ(r.CoilChannels, 1);
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(r.*row.member, row.expected), 1e-5) << row.name << ": " << r.*row.member;
    for (const TCheck& check : r.Checks)
        EXPECT_EQ(check.Level, TCheckLevel::Passed) << check.Key << ": " << check.Message();
}

struct TapRow {
    const char* name;
    int lvTurns;
    double voltageRatio;
    TTapRounding rounding;
    std::vector<int> turns;  // +5 … −5 %
};

// 21.25 turns a step round up to 22 or to the nearest 21; 31.25 of the public 1250-turn
// winding to 32 or 31; an exact half (6.3/0.4 kV, 34 turns: 535.5) is not lost to binary.
const TapRow Taps[] = {
    {"850 turns, up: 22 a step", 34, 25, TTapRounding::Up, {894, 872, 850, 828, 806}},
    {"850 turns, nearest: 21 a step", 34, 25, TTapRounding::Nearest, {892, 871, 850, 829, 808}},
    {"1250 turns, up: 32 a step", 50, 25, TTapRounding::Up, {1314, 1282, 1250, 1218, 1186}},
    {"1250 turns, nearest: 31 a step", 50, 25, TTapRounding::Nearest, {1312, 1281, 1250, 1219, 1188}},
    {"6.3/0.4 kV, 34 turns: 535.5 → 536", 34, 6.3 / 0.4, TTapRounding::Up, {564, 550, 536, 522, 508}},
};

TEST(HvWinding, TapTurnsByTheRoundingSetting)
{
    for (const TapRow& row : Taps) {
        THvWindingInput in = ExampleHvWindingInput();
        in.LvTurns = row.lvTurns;
        in.VoltageRatio = row.voltageRatio;
        in.TapRounding = row.rounding;
        const THvWindingResult r = CalcHvWinding(in);
        std::vector<int> turns;
        for (const TTapTurns& tap : r.Taps)
            turns.push_back(tap.Turns);
        EXPECT_EQ(turns, row.turns) << row.name;
        EXPECT_EQ(r.Taps.front().Percent, 5) << row.name;
        EXPECT_EQ(r.Taps.back().Percent, -5) << row.name;
        EXPECT_EQ(r.Turns, row.turns.front()) << row.name;
    }
}

// The default conductor is the smallest with 97 % of the section; a second wire in parallel
// comes in only where no single one is thick enough.
TEST(HvWinding, DefaultConductorIsTheSmallestThatGives97PerCent)
{
    THvWindingInput in = ExampleHvWindingInput();
    in.WireDiameter = 0;
    THvWindingResult r = CalcHvWinding(in);
    EXPECT_EQ(r.Conductor.Diameter, 0.0025);
    EXPECT_EQ(r.Conductor.ParallelCount, 1);

    in.PhaseCurrent = 5 * 14.4338;  // 23.7 mm²: past 5 mm, two wires of 4 mm
    in.Diameters = {0.0025, 0.00355, 0.00375, 0.004, 0.005};
    r = CalcHvWinding(in);
    EXPECT_EQ(r.Conductor.ParallelCount, 2);
    EXPECT_EQ(r.Conductor.Diameter, 0.004);
    EXPECT_GE(r.Section, 0.97 * r.RequiredSection);
}

TEST(HvWinding, CoilSplit)
{
    THvWindingInput in = ExampleHvWindingInput();
    in.InnerCoilLayers = 9;  // one coil: no channel, one cooled face
    THvWindingResult r = CalcHvWinding(in);
    EXPECT_EQ(r.OuterCoilLayers, 0);
    EXPECT_EQ(r.CoilChannels, 0);
    EXPECT_EQ(r.CoolingFaces, 1);
    EXPECT_LT(RelativeError(r.RadialSize, 0.02808), 1e-12);
    in.InnerCoilLayers = 4;
    r = CalcHvWinding(in);
    EXPECT_EQ(r.OuterCoilLayers, 5);
    EXPECT_LT(RelativeError(r.RadialSize, 0.03308), 1e-12);
}

// The designer's count of interlayer sheets stands in for the table's.
TEST(HvWinding, DesignersInterlayerPaper)
{
    THvWindingInput in = ExampleHvWindingInput();
    in.InterlayerSheets = 4;
    const THvWindingResult r = CalcHvWinding(in);
    EXPECT_EQ(r.InterlayerSheets, 4);
    EXPECT_LT(RelativeError(r.RadialSize, 0.0252 + 8 * 0.00048 + 0.005), 1e-12);
    EXPECT_EQ(r.InterlayerOverhang, 0.016);  // still the table's row for Uмсл
}

struct CheckRow {
    const char* name;
    void (*change)(THvWindingInput&);
    const char* key;
    const char* advice;
};

const CheckRow Warnings[] = {
    {"J2: 2.24 mm wire, 20 % short", [](THvWindingInput& in) { in.WireDiameter = 0.00224; }, "J2", "большего диаметра"},
    {"Uмсл: a 6000 V layer", [](THvWindingInput& in) { in.TurnVoltage = 30; }, "Umsl", "катушечная"},
    {"type: 100 A a phase", [](THvWindingInput& in) { in.PhaseCurrent = 100; }, "winding2", "катушечная"},
    {"type: class 110 kV", [](THvWindingInput& in) { in.VoltageClass = 110; }, "winding2", "класс напряжения"},
};

TEST(HvWinding, ChecksWarnWithTheirMend)
{
    for (const CheckRow& row : Warnings) {
        THvWindingInput in = ExampleHvWindingInput();
        row.change(in);
        bool found = false;
        for (const TCheck& check : CalcHvWinding(in).Checks)
            found = found || (check.Key == row.key && check.Level == TCheckLevel::Warning &&
                              check.Message().find(row.advice) != std::string::npos);
        EXPECT_TRUE(found) << row.name;
    }
}

struct ImpossibleRow {
    const char* name;
    void (*spoil)(THvWindingInput&);
    const char* named;
};

const ImpossibleRow Impossible[] = {
    {"no round conductor fits: 0.9 mm needed",
     [](THvWindingInput& in) { in.WireDiameter = 0; in.PhaseCurrent = 1.65; },
     "Ни один круглый провод таблицы T15 не подходит"},
    {"J1 above twice Jср", [](THvWindingInput& in) { in.LvCurrentDensity = 7e6; }, "J2′"},
    {"no turn fits a layer", [](THvWindingInput& in) { in.WindingHeight = 0.005; }, "не помещается"},
    {"inner coil beyond the layers", [](THvWindingInput& in) { in.InnerCoilLayers = 10; }, "nсл2′ = 10"},
    {"taps beyond the turns", [](THvWindingInput& in) { in.TapRange = 100; in.TapStep = 50; }, "диапазон"},
    {"zero tap step", [](THvWindingInput& in) { in.TapStep = 0; }, "ступень регулирования"},
    {"a million taps", [](THvWindingInput& in) { in.TapStep = 0.00001; }, "не больше 50 ступеней"},
    {"zero parallels", [](THvWindingInput& in) { in.ParallelWires = 0; }, "nв2"},
    {"no interlayer rows", [](THvWindingInput& in) { in.Interlayer.clear(); }, "междуслойной"},
};

TEST(HvWinding, ImpossibleInputNamesTheQuantity)
{
    for (const ImpossibleRow& row : Impossible) {
        THvWindingInput in = ExampleHvWindingInput();
        row.spoil(in);
        try {
            CalcHvWinding(in);
            ADD_FAILURE() << row.name << ": no error";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find(row.named), std::string::npos) << row.name << ": " << error.Message();
        }
    }
}

} // namespace
