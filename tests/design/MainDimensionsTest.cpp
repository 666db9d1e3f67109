#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "MainDimensions.h"

namespace {

struct ResultRow {
    const char* name;
    double TMainDimensionsResult::*member;
    double expected;
};

// The worked example's stage-2 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"kc = kкр·kз", &TMainDimensionsResult::CoreFactor, 0.89046},
    {"(a1 + a2)/3", &TMainDimensionsResult::ReducedChannelWidth, 0.0166176},
    {"ap", &TMainDimensionsResult::ReducedGap, 0.0256176},
    {"A", &TMainDimensionsResult::DiameterConstant, 0.132764},
    {"x = β^(1/4)", &TMainDimensionsResult::BetaRoot, 1.18921},
    {"d = A·x", &TMainDimensionsResult::Diameter, 0.157884},
    {"dн chosen", &TMainDimensionsResult::NormalisedDiameter, 0.165},
    {"βн", &TMainDimensionsResult::NormalisedBeta, 2.3857},
    {"d12 = a·dн", &TMainDimensionsResult::ChannelDiameter, 0.2244},
    {"l", &TMainDimensionsResult::WindingHeight, 0.295499},
    {"Пс", &TMainDimensionsResult::LimbSection, 0.0190402},
    {"uв", &TMainDimensionsResult::TurnVoltage, 6.76309},
    {"Jср", &TMainDimensionsResult::MeanCurrentDensity, 3.16116e6},
    // d12 + a12 + b·dн + a22 with b = 0.475
    {"C estimate", &TMainDimensionsResult::LimbPitch, 0.321775},
};

TEST(MainDimensions, ExampleDFigures)
{
    const TMainDimensionsResult r = CalcMainDimensions(ExampleMainDimensionsInput());
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(r.*row.member, row.expected), 1e-5) << row.name << ": " << r.*row.member;
    ASSERT_EQ(r.Checks.size(), 2u);
    EXPECT_EQ(r.Checks[0].Level, TCheckLevel::Passed);
    EXPECT_EQ(r.Checks[1].Level, TCheckLevel::Passed);
}

// Without a chosen diameter the nearest of the series is taken, and every diameter of the
// series is offered with the β it gives.
TEST(MainDimensions, NearestDiameterAndCandidates)
{
    TMainDimensionsInput in = ExampleMainDimensionsInput();
    in.ChosenDiameter = 0;
    const TMainDimensionsResult r = CalcMainDimensions(in);
    EXPECT_EQ(r.NormalisedDiameter, 0.160);  // d = 0.157884
    ASSERT_EQ(r.Candidates.size(), 3u);
    for (const TDiameterCandidate& c : r.Candidates) {
        const double ratio = c.Diameter / r.DiameterConstant;
        EXPECT_DOUBLE_EQ(c.Beta, ratio * ratio * ratio * ratio) << c.Diameter;
    }
}

struct CheckRow {
    const char* name;
    double chosenDiameter;
    double induction;
    const char* key;
    const char* advice;  // part of the check's text
    TCheckLevel level;
};

// dн moves βн as (dн/A)⁴ and Jср about as dн·Bс: each side of each range names its mend. The
// ranges are advice; above the limit the windings overheat, and that fails.
const CheckRow Warnings[] = {
    {"βн below: dн 0.150", 0.150, 1.60, "beta", "выберите больший нормализованный диаметр dн", TCheckLevel::Warning},
    {"βн above: dн 0.180", 0.180, 1.60, "beta", "выберите меньший нормализованный диаметр dн", TCheckLevel::Warning},
    {"Jср below: Bс 1.0", 0.165, 1.00, "Jav", "ниже рекомендуемого диапазона", TCheckLevel::Warning},
    {"Jср above: dн 0.190", 0.190, 1.60, "Jav", "выше рекомендуемого диапазона", TCheckLevel::Warning},
    {"Jср overheats: dн 0.26", 0.26, 1.60, "Jav", "обмотки перегреются", TCheckLevel::Failed},
};

TEST(MainDimensions, ChecksWarnWithTheirMend)
{
    for (const CheckRow& row : Warnings) {
        TMainDimensionsInput in = ExampleMainDimensionsInput();
        in.ChosenDiameter = row.chosenDiameter;
        in.LimbInduction = row.induction;
        const TMainDimensionsResult r = CalcMainDimensions(in);
        bool found = false;
        for (const TCheck& check : r.Checks)
            if (check.Key == row.key && check.Level == row.level &&
                check.Message().find(row.advice) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << row.name;
        EXPECT_TRUE(HasWarnings(r.Checks)) << row.name;
    }
}

struct ImpossibleRow {
    const char* name;
    void (*spoil)(TMainDimensionsInput&);
    const char* named;  // what the message names
};

const ImpossibleRow Impossible[] = {
    {"zero power", [](TMainDimensionsInput& in) { in.RatedPower = 0; }, "номинальная мощность S"},
    {"negative up", [](TMainDimensionsInput& in) { in.ReactiveScVoltage = -1; }, "up"},
    {"zero induction", [](TMainDimensionsInput& in) { in.LimbInduction = 0; }, "Bс"},
    {"kз above one", [](TMainDimensionsInput& in) { in.StackingFactor = 1.2; }, "kз"},
    {"negative gap", [](TMainDimensionsInput& in) { in.LvHvGap = -0.009; }, "a12"},
    {"negative dн", [](TMainDimensionsInput& in) { in.ChosenDiameter = -0.1; }, "dн"},
    {"no dн, empty series", [](TMainDimensionsInput& in) { in.ChosenDiameter = 0; in.DiameterSeries.clear(); }, "ряд"},
    {"infinite frequency", [](TMainDimensionsInput& in) { in.Frequency = 1.0 / 0.0; }, "частота f"},
};

TEST(MainDimensions, ImpossibleInputNamesTheQuantity)
{
    for (const ImpossibleRow& row : Impossible) {
        TMainDimensionsInput in = ExampleMainDimensionsInput();
        row.spoil(in);
        try {
            CalcMainDimensions(in);
            ADD_FAILURE() << row.name << ": no error";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find(row.named), std::string::npos) << row.name << ": " << error.Message();
        }
    }
}

} // namespace
