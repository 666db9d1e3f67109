#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "MagneticSystem.h"
#include "ReferenceTables.h"
#include "TableLookup.h"

namespace {

struct ResultRow {
    const char* name;
    std::function<double(const TMagneticSystemResult&)> of;
    double expected;
};

// The worked example's stage-7 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"Пф", [](const auto& r) { return r.SteppedArea; }, 197.099e-4},
    {"kкр", [](const auto& r) { return r.FillFactor; }, 0.921776},
    {"Пс", [](const auto& r) { return r.LimbSection; }, 191.186e-4},
    {"Пя = Пс", [](const auto& r) { return r.YokeSection; }, 191.186e-4},
    {"Пкос = √2·Пс", [](const auto& r) { return r.ObliqueSection; }, std::numbers::sqrt2 * 191.186e-4},
    {"Vу", [](const auto& r) { return r.CornerVolume; }, 2646.53e-6},
    {"lс = l1 + 2·l0", [](const auto& r) { return r.LimbLength; }, 0.3642},
    {"Gу", [](const auto& r) { return r.CornerMass; }, 19.6386},
    {"Gя′", [](const auto& r) { return r.YokeStraightMass; }, 181.873},
    {"Gя", [](const auto& r) { return r.YokeMass; }, 221.151},
    {"Gс′", [](const auto& r) { return r.LimbWindowMass; }, 159.8},
    {"Gс″", [](const auto& r) { return r.LimbJointMass; }, 11.2876},
    {"Gс", [](const auto& r) { return r.LimbMass; }, 171.088},
    {"Gст", [](const auto& r) { return r.SteelMass; }, 392.239},
    {"Bс", [](const auto& r) { return r.LimbInduction; }, 1.60034},
    {"Bя = Bс", [](const auto& r) { return r.YokeInduction; }, 1.60034},
    {"Bкос", [](const auto& r) { return r.ObliqueInduction; }, 1.13161},
};

TEST(MagneticSystem, ExampleDFigures)
{
    const TMagneticSystemResult r = CalcMagneticSystem(ExampleMagneticSystemInput());
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << row.name << ": " << row.of(r);
    // Widths on the 5 mm grid, thicknesses as the circle gives them.
    const double packs[][2] = {{0.160, 0.04031}, {0.145, 0.03843}, {0.125, 0.02896},
                               {0.105, 0.01958}, {0.080, 0.01703}, {0.045, 0.01444}};
    ASSERT_EQ(r.Packs.size(), std::size(packs));
    for (std::size_t i = 0; i < r.Packs.size(); ++i) {
        EXPECT_NEAR(r.Packs[i].Width, packs[i][0], 1e-12) << "pack " << i + 1;
        EXPECT_NEAR(r.Packs[i].Thickness, packs[i][1], 0.005e-3) << "pack " << i + 1;
    }
    for (const TCheck& check : r.Checks)
        EXPECT_EQ(check.Level, TCheckLevel::Passed) << check.Key << ": " << check.Message();
}

// The published fragments of a 250 kVA course project: Gс = Gс′ + Gс″ = 279.04 + 13.6 kg and
// Gст = Gс + Gя = 292.64 + 276.2 kg. Its dimensions are not visible, so the fixture chooses a
// core that has its parts: a fine plate grid makes Gс″ go with dн³, then l1 gives Gс′ and C
// gives Gя.
TEST(MagneticSystem, ExampleACoreMasses)
{
    TMagneticSystemInput in = ExampleMagneticSystemInput();
    in.PlateGrid = 1e-9;
    const double joint = CalcMagneticSystem(in).LimbJointMass;
    in.LimbDiameter *= std::cbrt(13.6 / joint);
    TMagneticSystemResult r = CalcMagneticSystem(in);
    in.WindingHeight = 279.04 / (in.Limbs * r.LimbSection * in.SteelDensity) - 2 * in.WindingToYoke;
    in.LimbPitch = (276.2 - 2 * r.CornerMass) / (2 * (in.Limbs - 1) * r.YokeSection * in.SteelDensity);
    r = CalcMagneticSystem(in);
    const ResultRow rows[] = {
        {"Gс′", [](const auto& r) { return r.LimbWindowMass; }, 279.04},
        {"Gс″", [](const auto& r) { return r.LimbJointMass; }, 13.6},
        {"Gс = Gс′ + Gс″", [](const auto& r) { return r.LimbMass; }, 292.64},
        {"Gя", [](const auto& r) { return r.YokeMass; }, 276.2},
        {"Gст = Gс + Gя", [](const auto& r) { return r.SteelMass; }, 568.84},
    };
    for (const ResultRow& row : rows)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << row.name << ": " << row.of(r);
}

// The packs of T8's ideal widths for every step count, on the 5 mm grid of a 0.3 m limb: each
// corner inside the circle, together filling it more with each step, never above the ideal.
TEST(MagneticSystem, PacksForOneToTwelveSteps)
{
    const nlohmann::json& t8 = BuiltInReferenceTables().Data().at("tables").at("T8");
    const double d = 0.300;
    double previousFill = 0;
    for (int steps = 1; steps <= 12; ++steps) {
        const auto ratios = t8.at("widths" + std::to_string(steps)).get<std::vector<double>>();
        const std::vector<TCorePack> packs = LimbPacks(d, ratios, 0.005);
        double area = 0;
        for (const TCorePack& pack : packs) {
            EXPECT_LE(std::hypot(pack.Width / 2, pack.HalfHeight), d / 2 + 1e-12) << steps << " steps";
            EXPECT_GT(pack.Thickness, 0) << steps << " steps";
            area += pack.Width * pack.Thickness;
        }
        const double fill = area / (std::numbers::pi * d * d / 4);
        EXPECT_GT(fill, previousFill) << steps << " steps";
        EXPECT_LE(fill, t8.at("ideal").at(steps - 1).get<double>() + 1e-4) << steps << " steps";
        previousFill = fill;
    }
}

// Widths that round to the same plate, or to the circle's own width, merge; none left fails.
TEST(MagneticSystem, PacksMergeOrFail)
{
    const double equal[] = {0.8, 0.79, 0.5};  // 0.8 and 0.79 of 0.1 m both round to 80 mm
    EXPECT_EQ(LimbPacks(0.1, equal, 0.005).size(), 2u);
    const double whole[] = {0.99, 0.6};       // 99 mm rounds to 100 mm, the circle's width
    EXPECT_EQ(LimbPacks(0.1, whole, 0.005).size(), 1u);
    const double tiny[] = {0.02};             // 2 mm rounds to no plate at all
    EXPECT_THROW(LimbPacks(0.1, tiny, 0.005), EDesignError);
}

TEST(MagneticSystem, ChecksNameWhatToChange)
{
    struct Row {
        const char* name;
        std::function<void(TMagneticSystemInput&)> set;
        const char* key;
        const char* says;
        TCheckLevel level;  // the induction's range is advice; a fill above the ideal cannot be
    } rows[] = {
        {"Bс above T6", [](auto& in) { in.TurnVoltage *= 1.05; }, "Bc", "увеличьте диаметр стержня",
         TCheckLevel::Warning},
        {"Bс below T6", [](auto& in) { in.TurnVoltage *= 0.95; }, "Bc", "уменьшите диаметр стержня",
         TCheckLevel::Warning},
        {"kкр above the ideal", [](auto& in) { in.IdealFill = 0.9; }, "kkr", "проверьте ширины пластин",
         TCheckLevel::Failed},
    };
    for (const Row& row : rows) {
        TMagneticSystemInput in = ExampleMagneticSystemInput();
        row.set(in);
        const TMagneticSystemResult r = CalcMagneticSystem(in);
        const TCheck& check = CheckNamed(r.Checks, row.key);
        EXPECT_EQ(check.Level, row.level) << row.name;
        EXPECT_NE(check.Message().find(row.says), std::string::npos) << row.name << ": " << check.Message();
    }
}

TEST(MagneticSystem, ImpossibleInputsAreRefused)
{
    const std::pair<const char*, std::function<void(TMagneticSystemInput&)>> rows[] = {
        {"no diameter", [](auto& in) { in.LimbDiameter = 0; }},
        {"NaN turn voltage", [](auto& in) { in.TurnVoltage = std::nan(""); }},
        {"kз above 1", [](auto& in) { in.StackingFactor = 1.2; }},
        {"no steps", [](auto& in) { in.WidthRatios.clear(); }},
        {"a width wider than the limb", [](auto& in) { in.WidthRatios[0] = 1.5; }},
        {"no limbs", [](auto& in) { in.Limbs = 0; }},
        {"no plate grid", [](auto& in) { in.PlateGrid = 0; }},
    };
    for (const auto& [name, set] : rows) {
        TMagneticSystemInput in = ExampleMagneticSystemInput();
        set(in);
        EXPECT_THROW(CalcMagneticSystem(in), EDesignError) << name;
    }
}

} // namespace
