#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "ShortCircuitLosses.h"

namespace {

const TCheck& CheckOf(const TShortCircuitLossesResult& r, const std::string& key)
{
    return CheckNamed(r.Checks, key);
}

struct ResultRow {
    const char* name;
    std::function<double(const TShortCircuitLossesResult&)> of;
    double expected;
};

// The worked example's stage-5 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"Pосн1", [](const auto& r) { return r.Lv.BasicLoss; }, 1579.01},
    {"Pосн2 at the nominal tap", [](const auto& r) { return r.Hv.BasicLoss; }, 1944.87},
    {"βд1, m1 = 34", [](const auto& r) { return r.Lv.FieldFill; }, 0.849441},
    {"kд1, n1 = 6", [](const auto& r) { return r.Lv.EddyFactor; }, 1.00765},
    {"βд2, m2 = 107", [](const auto& r) { return r.Hv.FieldFill; }, 0.835388},
    {"kд2, n2 = 9", [](const auto& r) { return r.Hv.EddyFactor; }, 1.00972},
    {"lотв of a star", [](const auto& r) { return r.Lv.LeadLength; }, 2.2815},
    {"Gотв1", [](const auto& r) { return r.Lv.LeadMass; }, 2.23326},
    {"Pотв1", [](const auto& r) { return r.Lv.LeadLoss; }, 57.6942},
    {"Gотв2", [](const auto& r) { return r.Hv.LeadMass; }, 0.0996737},
    {"Pотв2", [](const auto& r) { return r.Hv.LeadLoss; }, 2.06829},
    {"Pб", [](const auto& r) { return r.TankLoss; }, 37.5},
    {"Pk", [](const auto& r) { return r.Loss; }, 3652.12},
    {"Pк against 3700 W", [](const auto& r) { return r.LossDeviation; }, -0.0129394},
    {"q1", [](const auto& r) { return r.Lv.HeatFlux; }, 949.34},
    {"q2", [](const auto& r) { return r.Hv.HeatFlux; }, 852.565},
};

TEST(ShortCircuitLosses, ExampleDFigures)
{
    const TShortCircuitLossesResult r = CalcShortCircuitLosses(ExampleShortCircuitLossesInput());
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << row.name << ": " << row.of(r);
    for (const TCheck& check : r.Checks)
        EXPECT_EQ(check.Level, TCheckLevel::Passed) << check.Key << ": " << check.Message();
}

struct FragmentRow {
    const char* name;
    std::function<void(TShortCircuitLossesInput&)> set;
    std::function<double(const TShortCircuitLossesResult&)> of;
    double expected;
    double tolerance;
};

// The public course projects' stage-5 figures whose arithmetic holds. Example A's HV lead loss
// is printed from its mass rounded to 0.106 kg: its tolerance allows that rounding.
const FragmentRow Fragments[] = {
    {"A: HV lead of a delta, Al, 14·0.676·4.163 mm²·2700 = 0.10638 kg",
     [](auto& in) {
         in.WindingHeight = 0.676;
         in.MetalDensity = 2700;
         in.Hv.Section = 4.163e-6;
         in.Hv.LeadLengthFactor = 14;
     },
     [](const auto& r) { return r.Hv.LeadMass; }, 0.10638, 1e-4},
    {"A: HV lead loss 12.75·10⁻¹²·(2.006·10⁶)²·0.106 = 5.438 W",
     [](auto& in) {
         in.WindingHeight = 0.676;
         in.MetalDensity = 2700;
         in.LossConstant = 12.75e-12;
         in.Hv.CurrentDensity = 2.006e6;
         in.Hv.Section = 4.163e-6;
         in.Hv.LeadLengthFactor = 14;
     },
     [](const auto& r) { return r.Hv.LeadLoss; }, 5.438, 4e-3},
    {"A: tank 0.175·250 = 43.75 W", [](auto& in) { in.TankLossFactor = 0.0175; },
     [](const auto& r) { return r.TankLoss; }, 43.75, 1e-12},
    {"C1: star lead 7.5·0.5356 = 4.017 m (printed 4.0173)", [](auto& in) { in.WindingHeight = 0.5356; },
     [](const auto& r) { return r.Lv.LeadLength; }, 4.017, 1e-12},
    {"C1: tank 10·0.016·100 = 16 W",
     [](auto& in) {
         in.RatedPower = 100;
         in.TankLossFactor = 0.016;
     },
     [](const auto& r) { return r.TankLoss; }, 16, 1e-12},
};

TEST(ShortCircuitLosses, PublicFragments)
{
    for (const FragmentRow& row : Fragments) {
        TShortCircuitLossesInput in = ExampleShortCircuitLossesInput();
        row.set(in);
        const double actual = row.of(CalcShortCircuitLosses(in));
        EXPECT_LT(RelativeError(actual, row.expected), row.tolerance) << row.name << ": " << actual;
    }
}

struct LossCheckRow {
    const char* name;
    double shareOfRating;  // the designed Pk over the rating's
    TCheckLevel level;
    std::string mends;     // what the message names
};

// Pk against the rating: ±5 % passes, beyond fails; above, the current density or the core; below,
// lighter windings.
const LossCheckRow LossChecks[] = {
    {"10 % above: lower J or larger dн", 1.10, TCheckLevel::Failed, "провода большего сечения"},
    {"10 % above names the core too", 1.10, TCheckLevel::Failed, "диаметр стержня dн"},
    {"12 % above: beyond the standard", 1.12, TCheckLevel::Failed, "ГОСТ 11677"},
    {"4.9 % above passes", 1.049, TCheckLevel::Passed, "в допуске"},
    {"4.9 % below passes", 0.951, TCheckLevel::Passed, "в допуске"},
    {"8 % below: lighter windings", 0.92, TCheckLevel::Failed, "провода меньшего сечения"},
};

TEST(ShortCircuitLosses, LossAgainstTheRating)
{
    const double designed = CalcShortCircuitLosses(ExampleShortCircuitLossesInput()).Loss;
    for (const LossCheckRow& row : LossChecks) {
        TShortCircuitLossesInput in = ExampleShortCircuitLossesInput();
        in.RatedLoss = designed / row.shareOfRating;
        const TShortCircuitLossesResult r = CalcShortCircuitLosses(in);
        EXPECT_NEAR(r.LossDeviation, row.shareOfRating - 1, 1e-12) << row.name;
        const TCheck& check = CheckOf(r, "Pk");
        EXPECT_EQ(check.Level, row.level) << row.name << ": " << check.Message();
        EXPECT_NE(check.Message().find(row.mends), std::string::npos) << row.name << ": " << check.Message();
    }
}

// A conductor thick in the radial field and a winding that sheds too much heat per m².
TEST(ShortCircuitLosses, EddyFactorAndHeatFluxLimits)
{
    TShortCircuitLossesInput in = ExampleShortCircuitLossesInput();
    in.Lv.RadialSize = 5.6e-3;  // kд1 = 1 + 0.00765·(5.6/2.36)⁴ ≈ 1.24
    in.Hv.CoolingSurface /= 2;  // q2 ≈ 1705 W/m²
    const TShortCircuitLossesResult r = CalcShortCircuitLosses(in);
    EXPECT_EQ(CheckOf(r, "kd1").Level, TCheckLevel::Warning);
    EXPECT_NE(CheckOf(r, "kd1").Message().find("более тонкий провод"), std::string::npos);
    EXPECT_EQ(CheckOf(r, "kd2").Level, TCheckLevel::Passed);
    EXPECT_EQ(CheckOf(r, "q1").Level, TCheckLevel::Passed);
    EXPECT_EQ(CheckOf(r, "q2").Level, TCheckLevel::Failed);
    EXPECT_NE(CheckOf(r, "q2").Message().find("четвертом этапе"), std::string::npos);
}

struct ImpossibleRow {
    const char* name;
    std::function<void(TShortCircuitLossesInput&)> set;
};

const double NaN = std::numeric_limits<double>::quiet_NaN();

const ImpossibleRow Impossible[] = {
    {"no LV metal", [](auto& in) { in.Lv.MetalMass = 0; }},
    {"negative HV current density", [](auto& in) { in.Hv.CurrentDensity = -1; }},
    {"no conductor along the height", [](auto& in) { in.Lv.AxialConductors = 0; }},
    {"no layer of the HV winding", [](auto& in) { in.Hv.RadialConductors = 0; }},
    {"winding height NaN", [](auto& in) { in.WindingHeight = NaN; }},
    {"negative tank-loss factor", [](auto& in) { in.TankLossFactor = -0.01; }},
    {"no cooled surface", [](auto& in) { in.Hv.CoolingSurface = 0; }},
    {"rated Pк zero", [](auto& in) { in.RatedLoss = 0; }},
    {"infinite loss constant", [](auto& in) { in.LossConstant = std::numeric_limits<double>::infinity(); }},
};

TEST(ShortCircuitLosses, ImpossibleInputIsAnError)
{
    for (const ImpossibleRow& row : Impossible) {
        TShortCircuitLossesInput in = ExampleShortCircuitLossesInput();
        row.set(in);
        EXPECT_THROW(CalcShortCircuitLosses(in), EDesignError) << row.name;
    }
}

} // namespace
