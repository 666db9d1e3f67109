#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "ShortCircuitVoltage.h"

namespace {

const TCheck& CheckOf(const TShortCircuitVoltageResult& r, const std::string& key)
{
    return CheckNamed(r.Checks, key);
}

struct ResultRow {
    const char* name;
    std::function<double(const TShortCircuitVoltageResult&)> of;
    double expected;
};

// The worked example's stage-6 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"ua", [](const auto& r) { return r.ActiveVoltage; }, 1.46085},
    {"d12 = D1″ + a12", [](const auto& r) { return r.GapDiameter; }, 0.22572},
    {"β", [](const auto& r) { return r.Beta; }, 2.3311},
    {"ap", [](const auto& r) { return r.ReducedChannel; }, 0.0273133},
    {"σR", [](const auto& r) { return r.RogowskiParameter; }, 0.0669058},
    {"kр", [](const auto& r) { return r.RogowskiCoefficient; }, 0.933094},
    {"up", [](const auto& r) { return r.ReactiveVoltage; }, 4.23873},
    {"uk", [](const auto& r) { return r.Voltage; }, 4.48341},
    {"uk against 4.5 %", [](const auto& r) { return r.VoltageDeviation; }, -0.00368768},
    {"Iк.у LV", [](const auto& r) { return r.Lv.SteadyCurrent; }, 8048.43},
    {"Iк.у HV", [](const auto& r) { return r.Hv.SteadyCurrent; }, 321.937},
    {"kм", [](const auto& r) { return r.PeakFactor; }, 1.33867},
    {"iк.max HV", [](const auto& r) { return r.Hv.PeakCurrent; }, 609.481},
    {"Fр", [](const auto& r) { return r.RadialForce; }, 366609},
    {"Fос′", [](const auto& r) { return r.AxialForce; }, 16458.5},
    {"σ1 compression", [](const auto& r) { return r.Lv.Stress; }, 15.6033e6},
    {"σ2 tension", [](const auto& r) { return r.Hv.Stress; }, 13.9841e6},
    {"Jк LV", [](const auto& r) { return r.Lv.ShortCircuitDensity; }, 73.1784e6},
    {"Jк HV", [](const auto& r) { return r.Hv.ShortCircuitDensity; }, 65.5845e6},
    {"θк LV by IEC 60076-5", [](const auto& r) { return r.Lv.Temperature; }, 254.616},
    {"θк HV by IEC 60076-5", [](const auto& r) { return r.Hv.Temperature; }, 215.947},
    {"θк,уч LV, textbook", [](const auto& r) { return r.Lv.TextbookTemperature; }, 228.556},
    {"θк,уч HV, textbook", [](const auto& r) { return r.Hv.TextbookTemperature; }, 196.94},
};

// The example fails one check: its LV winding reaches 254.6 °C, above copper's 250 °C.
TEST(ShortCircuitVoltage, ExampleDFigures)
{
    const TShortCircuitVoltageResult r = CalcShortCircuitVoltage(ExampleShortCircuitVoltageInput());
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << row.name << ": " << row.of(r);
    for (const TCheck& check : r.Checks)
        EXPECT_EQ(check.Level, check.Key == "thetaK1" ? TCheckLevel::Failed : TCheckLevel::Passed)
            << check.Key << ": " << check.Message();
    EXPECT_NE(CheckOf(r, "thetaK1").Message().find("провод большего сечения на третьем этапе"), std::string::npos);
}

// C1: ua = Pk/(10·S) = 2007/(10·100) = 2.007 %.
TEST(ShortCircuitVoltage, PublicActiveVoltage)
{
    TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
    in.Loss = 2007;
    in.RatedPower = 100;
    EXPECT_LT(RelativeError(CalcShortCircuitVoltage(in).ActiveVoltage, 2.007), 1e-12);
}

struct VoltageCheckRow {
    const char* name;
    double shareOfRating;  // the designed uk over the rating's
    TCheckLevel level;
    std::string mends;
};

// uk against the rating: low wants a smaller core or a wider gap, high the opposite.
const VoltageCheckRow VoltageChecks[] = {
    {"10 % below: smaller dн", 0.90, TCheckLevel::Failed, "уменьшите диаметр стержня dн"},
    {"10 % below: or a wider gap", 0.90, TCheckLevel::Failed, "увеличьте канал между обмотками a12"},
    {"12 % below: beyond the standard", 0.88, TCheckLevel::Failed, "ГОСТ 11677"},
    {"4.9 % below passes", 0.951, TCheckLevel::Passed, "в допуске"},
    {"4.9 % above passes", 1.049, TCheckLevel::Passed, "в допуске"},
    {"6 % above: larger dн", 1.06, TCheckLevel::Failed, "увеличьте диаметр стержня dн"},
};

TEST(ShortCircuitVoltage, VoltageAgainstTheRating)
{
    const double designed = CalcShortCircuitVoltage(ExampleShortCircuitVoltageInput()).Voltage;
    for (const VoltageCheckRow& row : VoltageChecks) {
        TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
        in.RatedVoltage = designed / row.shareOfRating;
        const TShortCircuitVoltageResult r = CalcShortCircuitVoltage(in);
        EXPECT_NEAR(r.VoltageDeviation, row.shareOfRating - 1, 1e-12) << row.name;
        const TCheck& check = CheckOf(r, "uk");
        EXPECT_EQ(check.Level, row.level) << row.name << ": " << check.Message();
        EXPECT_NE(check.Message().find(row.mends), std::string::npos) << row.name << ": " << check.Message();
    }
}

// A network of finite power adds its impedance: 100·S/(uk·Sк) of the current goes.
TEST(ShortCircuitVoltage, FiniteNetworkLowersTheCurrents)
{
    TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
    const TShortCircuitVoltageResult infinite = CalcShortCircuitVoltage(in);
    in.NetworkPower = 50000;  // 50 MVA
    const TShortCircuitVoltageResult finite = CalcShortCircuitVoltage(in);
    const double share = 1 / (1 + 100 * 250 / (infinite.Voltage * 50000));
    EXPECT_LT(RelativeError(finite.Lv.SteadyCurrent, infinite.Lv.SteadyCurrent * share), 1e-12);
    EXPECT_LT(RelativeError(finite.RadialForce, infinite.RadialForce * share * share), 1e-12);
    EXPECT_EQ(finite.Voltage, infinite.Voltage);
}

// Aluminium's limits are lower: the same stresses and heating fail there.
TEST(ShortCircuitVoltage, StressAndTemperatureLimits)
{
    TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
    in.Heating = {45700, 225, 5.5, 200, 25e6};
    in.Duration = 2;
    const TShortCircuitVoltageResult r = CalcShortCircuitVoltage(in);
    EXPECT_EQ(CheckOf(r, "sigma1").Level, TCheckLevel::Passed);  // 15.6 MPa
    in.Heating.MaxStress = 15e6;
    const TShortCircuitVoltageResult low = CalcShortCircuitVoltage(in);
    EXPECT_EQ(CheckOf(low, "sigma1").Level, TCheckLevel::Failed);
    EXPECT_NE(CheckOf(low, "sigma1").Message().find("увеличьте сечение провода обмотки на третьем этапе"),
              std::string::npos);
    EXPECT_EQ(CheckOf(low, "sigma2").Level, TCheckLevel::Passed);  // 14.0 MPa
    EXPECT_EQ(CheckOf(r, "thetaK1").Level, TCheckLevel::Failed);
    EXPECT_EQ(CheckOf(r, "thetaK2").Level, TCheckLevel::Failed);
}

// Across the windings the field rises through the LV winding, holds over the gap and falls
// through the HV one; its flat top carries the HV peak ampere-turns over the height.
TEST(ShortCircuitVoltage, LeakageFieldProfile)
{
    const TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
    const TShortCircuitVoltageResult r = CalcShortCircuitVoltage(in);
    const auto points = LeakageFieldProfile(in, r);
    const double top = 4e-7 * 3.14159265358979323846 * 609.481 * 850 * 0.933094 / 0.3042;
    const double positions[] = {0, 0.02186, 0.03086, 0.06394};
    const double inductions[] = {0, top, top, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].Position, positions[i], 1e-12) << i;
        EXPECT_NEAR(points[i].Induction, inductions[i], 1e-5 * top) << i;
    }
}

struct ImpossibleRow {
    const char* name;
    std::function<void(TShortCircuitVoltageInput&)> set;
};

const ImpossibleRow Impossible[] = {
    {"no LV turn", [](auto& in) { in.Lv.Turns = 0; }},
    {"no HV section", [](auto& in) { in.Hv.Section = 0; }},
    {"no winding height", [](auto& in) { in.WindingHeight = 0; }},
    {"negative gap", [](auto& in) { in.LvHvGap = -0.001; }},
    {"turn voltage NaN", [](auto& in) { in.TurnVoltage = std::numeric_limits<double>::quiet_NaN(); }},
    {"kq below 1", [](auto& in) { in.TapZoneFactor = 0.9; }},
    {"negative network power", [](auto& in) { in.NetworkPower = -1; }},
    {"no duration", [](auto& in) { in.Duration = 0; }},
    {"Jк²·tк = 73.2²·20 above 106000: the metal melts", [](auto& in) { in.Duration = 20; }},
    {"rated uk zero", [](auto& in) { in.RatedVoltage = 0; }},
};

TEST(ShortCircuitVoltage, ImpossibleInputIsAnError)
{
    for (const ImpossibleRow& row : Impossible) {
        TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
        row.set(in);
        EXPECT_THROW(CalcShortCircuitVoltage(in), EDesignError) << row.name;
    }
}

} // namespace
