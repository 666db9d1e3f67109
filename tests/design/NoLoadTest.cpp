#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BetaSweep.h"
#include "DesignErrors.h"
#include "ExampleD.h"
#include "NoLoad.h"
#include "ReferenceTables.h"

namespace {

struct ResultRow {
    const char* name;
    std::function<double(const TNoLoadResult&)> of;
    double expected;
};

// The worked example's stage-8 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"Px", [](const auto& r) { return r.Loss; }, 742.324},
    {"Pх against 740 W", [](const auto& r) { return r.LossDeviation; }, 0.00314113},
    {"Qx", [](const auto& r) { return r.MagnetisingPower; }, 3461.47},
    {"Pх + Pк", [](const auto& r) { return r.TotalLoss; }, 4394.44},
    {"Pх + Pк against 4440 W", [](const auto& r) { return r.TotalDeviation; }, -0.0102593},
    {"i0", [](const auto& r) { return r.Current; }, 1.38459},
    {"i0a", [](const auto& r) { return r.ActiveCurrent; }, 0.29693},
    {"i0р", [](const auto& r) { return r.ReactiveCurrent; }, 1.35238},
    {"i0 against 2.3 %", [](const auto& r) { return r.CurrentDeviation; }, 1.38459 / 2.3 - 1},
    {"η at cos φ = 0.8", [](const auto& r) { return r.Efficiency; }, 1 - 4394.44 / (200000 + 4394.44)},
};

TEST(NoLoad, ExampleDFigures)
{
    const TNoLoadResult r = CalcNoLoad(ExampleNoLoadInput());
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << row.name << ": " << row.of(r);
    EXPECT_NEAR(r.Efficiency, 0.9785, 0.00005);
    for (const TCheck& check : r.Checks)
        EXPECT_EQ(check.Level, TCheckLevel::Passed) << check.Key << ": " << check.Message();
}

// Each guarantee over the design's tolerance fails with the earlier choice that mends it, and
// says when it is over the standard's own.
TEST(NoLoad, GuaranteesNameWhatToChange)
{
    struct Row {
        const char* name;
        double lossGiven, currentGiven, scLossGiven;
        const char* key;
        const char* says;  // nullptr: the check passes
    } rows[] = {
        {"Pх 5 % over: inside +7.5 %", 707, 2.3, 3700, "Px", nullptr},
        {"Pх 10 % over", 675, 2.3, 3700, "Px", "уменьшите индукцию Bс на втором этапе или возьмите сталь"},
        {"Pх 20 % over: beyond the standard", 618, 2.3, 3700, "Px", "больше допуска ГОСТ 11677 +15 %"},
        {"i0 20 % over", 740, 1.15, 3700, "i0", "уменьшите индукцию Bс"},
        {"Pх + Pк 7 % over", 740, 2.3, 3367, "Psum", "плотность тока"},
    };
    for (const Row& row : rows) {
        TNoLoadInput in = ExampleNoLoadInput();
        in.RatedNoLoadLoss = row.lossGiven;
        in.RatedNoLoadCurrent = row.currentGiven;
        in.RatedShortCircuitLoss = row.scLossGiven;
        const TNoLoadResult r = CalcNoLoad(in);
        const TCheck& check = CheckNamed(r.Checks, row.key);
        EXPECT_EQ(check.Level, row.says ? TCheckLevel::Failed : TCheckLevel::Passed) << row.name << ": " << check.Message();
        if (row.says) {
            EXPECT_NE(check.Message().find(row.says), std::string::npos) << row.name << ": " << check.Message();
        }
    }
}

TEST(NoLoad, ImpossibleInputsAreRefused)
{
    const std::pair<const char*, std::function<void(TNoLoadInput&)>> rows[] = {
        {"no rated Pх", [](auto& in) { in.RatedNoLoadLoss = 0; }},
        {"no rated i0", [](auto& in) { in.RatedNoLoadCurrent = 0; }},
        {"cos φ above 1", [](auto& in) { in.PowerFactor = 1.2; }},
        {"NaN specific loss", [](auto& in) { in.Specific.LimbLoss = std::nan(""); }},
        {"negative joint power", [](auto& in) { in.Specific.ObliqueJointPower = -1; }},
        {"no corner mass", [](auto& in) { in.Core.CornerMass = 0; }},
        {"negative joint count", [](auto& in) { in.Coefficients.ObliqueJoints = -4; }},
        {"Qх below Pх", [](auto& in) { in.Specific.LimbPower = in.Specific.YokePower = 0.01;
                                       in.Specific.ObliqueJointPower = in.Specific.LimbJointPower = 0; }},
    };
    for (const auto& [name, set] : rows) {
        TNoLoadInput in = ExampleNoLoadInput();
        set(in);
        EXPECT_THROW(CalcNoLoad(in), EDesignError) << name;
    }
}

// The chart recomputes the stage at other inductions: at the design's own it is the stage's
// point, Px and i0 rise with Bс over T6's range, and the designer's values scale the rows.
TEST(NoLoad, ChartAgainstTheLimbInduction)
{
    const TNoLoadInput in = ExampleNoLoadInput();
    const TSteelData& steel = BuiltInReferenceTables().Steel("3404");
    const double Bc = 1.60034;
    const TNoLoadChart chart = NoLoadAgainstInduction(in, steel, Bc, Bc, {1.55, 1.65});
    const TNoLoadResult r = CalcNoLoad(in);
    EXPECT_LT(RelativeError(chart.Design.Loss, r.Loss), 1e-12);
    EXPECT_LT(RelativeError(chart.Design.Current, r.Current), 1e-12);
    ASSERT_EQ(chart.Points.size(), 21u);
    EXPECT_DOUBLE_EQ(chart.Points.front().LimbInduction, 1.55);
    EXPECT_DOUBLE_EQ(chart.Points.back().LimbInduction, 1.65);
    for (std::size_t i = 1; i < chart.Points.size(); ++i) {
        EXPECT_GT(chart.Points[i].Loss, chart.Points[i - 1].Loss) << i;
        EXPECT_GT(chart.Points[i].Current, chart.Points[i - 1].Current) << i;
    }
    // An open range closes ±0.1 T about the design's point.
    const TNoLoadChart open = NoLoadAgainstInduction(in, steel, Bc, Bc, {});
    EXPECT_DOUBLE_EQ(open.Range.Min, Bc - 0.1);
    EXPECT_DOUBLE_EQ(open.Range.Max, Bc + 0.1);
}

// The β sweep's no-load estimate is stage 8's formula on the sweep's core.
TEST(NoLoad, SweepUsesTheStageFormula)
{
    TBetaSweepInput in;
    in.Dimensions = ExampleMainDimensionsInput();
    in.Steel = BuiltInReferenceTables().Steel("3404");
    const double beta[] = {2.0};
    const TBetaSweepPoint p = SweepBeta(in, beta).front();
    TNoLoadInput noLoad = ExampleNoLoadInput();
    const double section = CalcMainDimensions(in.Dimensions).CoreFactor * 3.14159265358979323846 * p.Diameter *
                           p.Diameter / 4;
    noLoad.Core = {p.LimbMass, p.YokeMass, p.CornerMass, section, section, std::sqrt(2.0) * section};
    noLoad.Specific = SpecificNoLoadAt(in.Steel, 1.6, 1.6);
    noLoad.Coefficients = in.Steel.Coefficients;
    EXPECT_DOUBLE_EQ(CalcNoLoad(noLoad).Loss, p.NoLoadLoss);
}

} // namespace
