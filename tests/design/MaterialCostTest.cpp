#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CostValues.h"
#include "DesignErrors.h"
#include "ExampleD.h"
#include "MaterialCost.h"
#include "ReferenceTables.h"

namespace {

// The worked 250 kVA design's masses and tank as its stages 3–10 give them, priced by hand.
TCostInput ExampleDCostInput()
{
    TCostInput in;
    in.SteelMass = 392.239;
    in.LvMetalMass = 61.1211;
    in.HvMetalMass = 98.5778;
    in.NoLoadLoss = 742.324;
    in.ShortCircuitLoss = 3652.12;
    in.TankWidth = 0.41288;
    in.TankLength = 0.98264;
    in.TankHeight = 1.0342;
    in.TubeRowLengths = {1.0052, 1.2052};
    in.TubesPerRow = 48;
    in.TubeDiameter = 0.030;
    in.Prices = {300, 1250, 180, 100, 0, 0};
    return in;
}

} // namespace

// By hand: the oval's plan π·B²/4 + B·(A − B) = 0.369129 m², its perimeter 2.43662 m; 96 tubes
// of 2.2104 m mean length; the active part 392.239/7650 + 159.699/8900 m³.
TEST(MaterialCost, ExampleDByHand)
{
    const TCostResult r = CalcCost(ExampleDCostInput());
    EXPECT_LT(RelativeError(r.TankVolume, 0.381753), 1e-5);
    EXPECT_LT(RelativeError(r.TankShellMass, 102.3078), 1e-5);
    EXPECT_LT(RelativeError(r.CoolerMass, 111.8582), 1e-5);
    EXPECT_LT(RelativeError(r.CoolerVolume, 0.0607477), 1e-5);
    EXPECT_LT(RelativeError(r.ActivePartVolume, 0.0692168), 1e-5);
    EXPECT_LT(RelativeError(r.OilMass, 328.4902), 1e-5);
    EXPECT_LT(RelativeError(r.MaterialCost, 397840.2), 1e-6);
    EXPECT_DOUBLE_EQ(r.TotalOwningCost, r.MaterialCost);
    EXPECT_NEAR(r.TotalMass, r.SteelMass + r.MetalMass + r.OilMass + r.TankMass, 1e-9);
    EXPECT_NEAR(r.MaterialCost, r.SteelCost + r.MetalCost + r.OilCost + r.TankCost, 1e-6);

    TCostInput priced = ExampleDCostInput();
    priced.Prices.NoLoadLoss = 2000;
    priced.Prices.LoadLoss = 300;
    const TCostResult toc = CalcCost(priced);
    EXPECT_DOUBLE_EQ(toc.MaterialCost, r.MaterialCost);
    EXPECT_NEAR(toc.TotalOwningCost - r.MaterialCost, 2000 * 742.324 + 300 * 3652.12, 1e-6);
}

// The same tubes' steel and oil whether they hang as radiators of that surface or stand in rows.
TEST(MaterialCost, RadiatorsWeighAsTheirTubes)
{
    TCostInput rows = ExampleDCostInput();
    TCostInput radiators = rows;
    radiators.Cooling = TTankCooling::Radiators;
    radiators.RadiatorSurface = 3.14159265358979 * 0.030 * 48 * (1.0052 + 1.2052);
    const TCostResult a = CalcCost(rows);
    const TCostResult b = CalcCost(radiators);
    EXPECT_NEAR(a.CoolerMass, b.CoolerMass, 1e-9);
    EXPECT_NEAR(a.CoolerVolume, b.CoolerVolume, 1e-12);
}

TEST(MaterialCost, ImpossibleInputIsRefused)
{
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        void (*spoil)(TCostInput&);
    } cases[] = {
        {"negative steel price", [](TCostInput& in) { in.Prices.Steel = -1; }},
        {"infinite wire price", [](TCostInput& in) { in.Prices.Metal = inf; }},
        {"NaN oil price", [](TCostInput& in) { in.Prices.Oil = nan; }},
        {"negative A", [](TCostInput& in) { in.Prices.NoLoadLoss = -0.5; }},
        {"infinite B", [](TCostInput& in) { in.Prices.LoadLoss = inf; }},
        {"no oil density", [](TCostInput& in) { in.OilDensity = 0; }},
        {"tube all wall", [](TCostInput& in) { in.TubeWallThickness = 0.015; }},
        {"tank shorter than wide", [](TCostInput& in) { in.TankLength = 0.3; }},
    };
    for (const auto& c : cases) {
        TCostInput in = ExampleDCostInput();
        c.spoil(in);
        EXPECT_THROW(CalcCost(in), EDesignError) << c.what;
    }
}

// Through the stages and the tables: the masses are the stages' own, the designer's prices
// stand, and a design not computed through has no cost.
TEST(MaterialCost, DesignCostFromTheStages)
{
    TDesign design = ExampleDesign();
    EXPECT_FALSE(DesignCost(design, BuiltInReferenceTables()));
    ComputeAvailableStages(design, BuiltInReferenceTables());
    const std::optional<TDesignCost> cost = DesignCost(design, BuiltInReferenceTables());
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->Result.SteelMass, design.MagneticSystem->Result.SteelMass);
    EXPECT_EQ(cost->Result.MetalMass, design.LvWinding->Result.MetalMass + design.HvWinding->Result.MetalMass);
    EXPECT_GT(cost->Result.OilMass, 0);
    EXPECT_GT(cost->Result.TankMass, 0);
    EXPECT_EQ(cost->Result.TotalOwningCost, cost->Result.MaterialCost);
    for (const TTableValue& value : cost->Values)
        EXPECT_FALSE(value.Source.empty()) << value.Key;

    design.Overrides.Set(CostSection, "priceCu", 2 * cost->Input.Prices.Metal);
    design.Overrides.Set(CostSection, "B", 100);
    const TCostResult dearer = DesignCost(design, BuiltInReferenceTables())->Result;
    EXPECT_NEAR(dearer.MetalCost, 2 * cost->Result.MetalCost, 1e-6);
    EXPECT_NEAR(dearer.TotalOwningCost - dearer.MaterialCost, 100 * design.ShortCircuitLosses->Result.Loss, 1e-6);

    design.Overrides.Set(CostSection, "priceSteel", -300);
    EXPECT_THROW(DesignCost(design, BuiltInReferenceTables()), EDesignError);
}
