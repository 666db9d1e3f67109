#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "WindingThermal.h"

namespace {

struct ResultRow {
    const char* name;
    std::function<double(const TWindingThermalResult&)> of;
    double expected;
};

// The worked example's stage-9 figures, printed to six digits.
const ResultRow ExampleResults[] = {
    {"LV kN for three conductors", [](const auto& r) { return r.Lv.ConductorFactor; }, 5.0 / 3},
    {"LV internal drop θ0,1", [](const auto& r) { return r.Lv.InternalDrop; }, 2.09413},
    {"LV surface drop θо.м1", [](const auto& r) { return r.Lv.SurfaceDrop; }, 19.5242 - 2.09413},
    {"LV mean rise over oil", [](const auto& r) { return r.Lv.MeanRise; }, 19.5242},
    {"HV loss density p", [](const auto& r) { return r.Hv.LossDensity; }, 102650},
    {"HV λ′ of a wire layer", [](const auto& r) { return r.Hv.LayerConductivity; }, 1.58667},
    {"HV λср across the coil", [](const auto& r) { return r.Hv.MeanConductivity; }, 0.813939},
    {"HV coil thickness a′", [](const auto& r) { return r.Hv.CoilThickness; }, 0.0186},
    {"HV θ0 max", [](const auto& r) { return r.Hv.InternalDrop; }, 5.45383},
    {"HV θ0 mean", [](const auto& r) { return r.Hv.MeanInternalDrop; }, 3.63588},
    {"HV surface drop θо.м2", [](const auto& r) { return r.Hv.SurfaceDrop; }, 16.3411},
    {"HV mean rise over oil", [](const auto& r) { return r.Hv.MeanRise; }, 19.977},
};

TEST(WindingThermal, ExampleDFigures)
{
    const TWindingThermalResult r = CalcWindingThermal(ExampleWindingThermalInput());
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << row.name << ": " << row.of(r);
    EXPECT_EQ(CheckNamed(r.Checks, "theta1").Level, TCheckLevel::Passed);
    EXPECT_EQ(CheckNamed(r.Checks, "theta2").Level, TCheckLevel::Passed);
    // Three conductors side by side: the middle one runs hotter than the method likes.
    EXPECT_EQ(CheckNamed(r.Checks, "nrad").Level, TCheckLevel::Warning);
}

// The surface drop of a cylindrical winding, as a public course project computes it for its HV
// winding: 0.285·335.3^0.6 = 9.335 °C.
TEST(WindingThermal, SurfaceDropOfThePublicProject)
{
    TWindingThermalInput in = ExampleWindingThermalInput();
    in.HvHeatFlux = 335.3;
    EXPECT_NEAR(CalcWindingThermal(in).Hv.SurfaceDrop, 9.335, 5e-4);
}

// The hottest of N conductors across a layer cooled on both faces.
TEST(WindingThermal, ConductorFactorBySideBySideCount)
{
    const struct {
        int count;
        double factor;
    } rows[] = {{1, 1}, {2, 1}, {3, 5.0 / 3}, {4, 2}, {5, 2.6}};
    for (const auto& row : rows) {
        TWindingThermalInput in = ExampleWindingThermalInput();
        in.Lv.Conductors = row.count;
        const TWindingThermalResult r = CalcWindingThermal(in);
        EXPECT_DOUBLE_EQ(r.Lv.ConductorFactor, row.factor) << row.count;
        EXPECT_EQ(CheckNamed(r.Checks, "nrad").Level, row.count > 2 ? TCheckLevel::Warning : TCheckLevel::Passed)
            << row.count;
    }
}

// A winding far above the oil points at its heat flux or current density, and says what mends it.
TEST(WindingThermal, HighRiseNamesTheCurrentDensity)
{
    const struct {
        const char* name;
        std::function<void(TWindingThermalInput&)> set;
        const char* key;
        const char* stage;
    } rows[] = {
        {"LV flux doubled", [](auto& in) { in.LvHeatFlux *= 2; }, "theta1", "третьем этапе"},
        {"HV twice the current density", [](auto& in) { in.Hv.CurrentDensity *= 2; in.HvHeatFlux *= 2; }, "theta2",
         "четвертом этапе"},
        {"HV limit lowered to 15 °C", [](auto& in) { in.MaxRiseOverOil = 15; }, "theta2", "четвертом этапе"},
    };
    for (const auto& row : rows) {
        TWindingThermalInput in = ExampleWindingThermalInput();
        row.set(in);
        const TWindingThermalResult r = CalcWindingThermal(in);
        const TCheck& check = CheckNamed(r.Checks, row.key);
        EXPECT_EQ(check.Level, TCheckLevel::Warning) << row.name;
        EXPECT_NE(check.Message().find("уменьшите плотность тока"), std::string::npos) << row.name << check.Message();
        EXPECT_NE(check.Message().find(row.stage), std::string::npos) << row.name << check.Message();
    }
}

TEST(WindingThermal, ImpossibleInputsAreRefused)
{
    const std::pair<const char*, std::function<void(TWindingThermalInput&)>> rows[] = {
        {"no LV heat flux", [](auto& in) { in.LvHeatFlux = 0; }},
        {"NaN LV insulation", [](auto& in) { in.Lv.Insulation = std::nan(""); }},
        {"no LV conductor", [](auto& in) { in.Lv.Conductors = 0; }},
        {"insulated HV wire thinner than bare", [](auto& in) { in.Hv.InsulatedDiameter = 0.002; }},
        {"bare HV wire without insulation", [](auto& in) { in.Hv.InsulatedDiameter = in.Hv.WireDiameter; }},
        {"negative interlayer insulation", [](auto& in) { in.Hv.InterlayerInsulation = -0.001; }},
        {"no HV coil layers", [](auto& in) { in.Hv.CoilLayers = 0; }},
        {"infinite current density", [](auto& in) { in.Hv.CurrentDensity = INFINITY; }},
        {"no insulation conductivity", [](auto& in) { in.InsulationConductivity = 0; }},
    };
    for (const auto& [name, set] : rows) {
        TWindingThermalInput in = ExampleWindingThermalInput();
        set(in);
        EXPECT_THROW(CalcWindingThermal(in), EDesignError) << name;
    }
}

} // namespace
