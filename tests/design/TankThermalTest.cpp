#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "DesignErrors.h"
#include "ExampleD.h"
#include "TankThermal.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

struct ResultRow {
    const char* name;
    std::function<double(const TTankThermalResult&)> of;
    double expected;
};

// The worked example's stage-10 figures, printed to six digits (the rises over air to five).
const ResultRow ExampleResults[] = {
    {"B", [](const auto& r) { return r.Width; }, 0.41288},
    {"A", [](const auto& r) { return r.Length; }, 0.98264},
    {"H", [](const auto& r) { return r.Height; }, 1.0342},
    {"ΣP", [](const auto& r) { return r.TotalLoss; }, 4394.45},
    {"allowed mean oil rise", [](const auto& r) { return r.AllowedOilRise; }, 45.023},
    {"target wall rise", [](const auto& r) { return r.TargetWallRise; }, 40.023},
    {"Пк.гл", [](const auto& r) { return r.SmoothSurface; }, 2.51995},
    {"Пкр, half the cover", [](const auto& r) { return r.CoverSurface; }, 0.292083},
    {"row 1 a", [](const auto& r) { return r.TubeRows.at(0).Straight; }, 0.05},
    {"row 1 b", [](const auto& r) { return r.TubeRows.at(0).EndDistance; }, 0.7342},
    {"row 1 l", [](const auto& r) { return r.TubeRows.at(0).Length; }, 1.0052},
    {"row 2 a", [](const auto& r) { return r.TubeRows.at(1).Straight; }, 0.10},
    {"row 2 b", [](const auto& r) { return r.TubeRows.at(1).EndDistance; }, 0.8342},
    {"row 2 l", [](const auto& r) { return r.TubeRows.at(1).Length; }, 1.2052},
    {"tubes per row", [](const auto& r) { return r.TubesPerRow; }, 48},
    {"Пк.тр without kф", [](const auto& r) { return r.BareTubeSurface; }, 9.99961},
    {"Пк.тр with kф", [](const auto& r) { return r.TubeSurface; }, 12.7495},
    {"Пи", [](const auto& r) { return r.RadiatingSurface; }, 4.53402},
    {"Пк′ required", [](const auto& r) { return r.RequiredConvection; }, 13.2563},
    {"Пк actual", [](const auto& r) { return r.ConvectionSurface; }, 15.5615},
    {"θб.в", [](const auto& r) { return r.WallRise; }, 36.405},
    {"θм.б", [](const auto& r) { return r.OilToWall; }, 5.64127},
    {"θм.в", [](const auto& r) { return r.OilRise; }, 42.0463},
    {"top oil", [](const auto& r) { return r.TopOilRise; }, 50.4555},
    {"LV over air", [](const auto& r) { return r.LvRise; }, 61.5704},
    {"HV over air", [](const auto& r) { return r.HvRise; }, 62.0233},
};

void ExpectExampleD(const TTankThermalResult& r, const char* how)
{
    ASSERT_EQ(r.Rows, 2) << how;
    ASSERT_EQ(r.TubeRows.size(), 2u) << how;
    for (const ResultRow& row : ExampleResults)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << how << ", " << row.name << ": " << row.of(r);
    for (const TCheck& check : r.Checks)
        EXPECT_EQ(check.Level, TCheckLevel::Passed) << how << ", " << check.Key << ": " << check.Message();
}

// Two rows as the example chose them, and the automatic counts, which choose the same.
TEST(TankThermal, ExampleDFigures)
{
    ExpectExampleD(CalcTankThermal(ExampleTankThermalInput()), "two rows");
    TTankThermalInput in = ExampleTankThermalInput();
    in.Rows = AutomaticCount;
    ExpectExampleD(CalcTankThermal(in), "automatic rows");
}

// A public project's tank, 1.083 × 0.58 × 1.094 m, with hung radiators of straight tubes: its
// single-formula figures. The project's own required surface of 9.3 m² has no visible
// derivation; the method's Пк′ here is 9.81 m², and two radiators cover both.
TEST(TankThermal, RadiatorsOfThePublicProject)
{
    TTankThermalInput in = ExampleTankThermalInput();
    in.HvOuterDiameter = 0.468;  // B = 0.468 + 0.112
    in.LimbPitch = 0.2775;       // A = 2·0.2775 + 0.468 + 2·0.03
    in.LimbLength = 0.424;       // H = 0.424 + 2·0.16 + 0.05 + 0.30
    in.ShortCircuitLoss = 3614.4;
    in.NoLoadLoss = 790;
    in.LvRiseOverOil = 12.65;
    in.HvRiseOverOil = 10.36;
    in.Cooling = TTankCooling::Radiators;
    const TTankThermalResult r = CalcTankThermal(in);
    // The project wrote π as 3.14: 3.093 m² is 3.0940 with π itself.
    EXPECT_NEAR(r.SmoothSurface, 3.0940, 0.0001);
    EXPECT_NEAR(r.CoverSurface, 0.401, 0.0005);
    EXPECT_DOUBLE_EQ(r.RadiatingSurface, 1.75 * r.SmoothSurface);  // 5.41 m²
    EXPECT_NEAR(r.TubeSurface / r.Radiators, 1.497 * 2.733 + 0.34, 1e-9);  // 4.431 m² each
    EXPECT_EQ(r.Radiators, 2);  // (Пк′ − Пк.гл − Пкр)/4.431 = 1.42 → 2
    EXPECT_NEAR(r.RequiredConvection, 9.81, 0.005);
    EXPECT_NEAR(r.ConvectionSurface, 12.36, 0.005);
    // The project printed 6.6 °C here; its own surfaces give 40.0 °C.
    EXPECT_NEAR(r.WallRise, 40.0, 0.1);
}

// A public project's tank, 1.11 × 0.48 × 1.46 m, with two rows of bent 51/48 mm tubes.
TTankThermalInput PublicTubeTank()
{
    TTankThermalInput in = ExampleTankThermalInput();
    in.HvOuterDiameter = 0.368;  // B = 0.368 + 0.112
    in.LimbPitch = 0.341;        // A = 2·0.341 + 0.368 + 2·0.03
    in.LimbLength = 0.85;        // H = 0.85 + 2·0.2 + 0.05 + 0.16
    in.YokeHeight = 0.2;
    in.YokeToCover = 0.16;
    in.Tube = {0.051, 0.16, 0.070, 0.075, 0.150, 0.050, 0.1, 0.1};
    return in;
}

// Its rows are the method's; its smooth wall and cover are counted otherwise (a rectangular
// perimeter 2(A + B) for Пк.гл, the cover as 0.5·A·B): here the method's oval formulas are
// tested on its geometry, and its Пи comes back with its cover put in.
TEST(TankThermal, TubeRowsOfThePublicProject)
{
    const TTankThermalResult r = CalcTankThermal(PublicTubeTank());
    EXPECT_NEAR(r.Height, 1.46, 1e-12);
    ASSERT_EQ(r.TubeRows.size(), 2u);
    EXPECT_NEAR(r.TubeRows[0].Straight, 0.050, 1e-12);
    EXPECT_NEAR(r.TubeRows[0].EndDistance, 1.11, 1e-12);
    EXPECT_NEAR(r.TubeRows[0].Length, 1.381, 1e-12);
    EXPECT_NEAR(r.TubeRows[1].Straight, 0.125, 1e-12);
    EXPECT_NEAR(r.TubeRows[1].EndDistance, 1.26, 1e-12);
    EXPECT_NEAR(r.TubeRows[1].Length, 1.681, 1e-12);
    EXPECT_EQ(r.TubesPerRow, 39);  // (2·0.63 + π·0.48)/0.07 = 39.5
    EXPECT_LT(RelativeError(r.SmoothSurface, 4.04122), 1e-5);    // the project: 4.908
    EXPECT_LT(RelativeError(r.CoverSurface, 0.362450), 1e-5);
    EXPECT_LT(RelativeError(r.RadiatingSurface, 7.16030), 1e-5);
    EXPECT_NEAR(r.RadiatingSurface - r.CoverSurface + 0.5 * 1.11 * 0.48, 7.063, 0.002);
}

// The same project's losses put its windings 114–124 °C over the air; a design like it, with
// its windings' rises over the oil and 11 kW of losses: the checks say that the top oil and both
// windings are too hot and what mends it.
TEST(TankThermal, FailingLimitsNameWhatToChange)
{
    TTankThermalInput in = PublicTubeTank();
    in.ShortCircuitLoss = 9400;
    in.NoLoadLoss = 1600;
    in.LvRiseOverOil = 0.52 + 14.4;
    in.HvRiseOverOil = 1.15 + 24;
    const TTankThermalResult r = CalcTankThermal(in);
    EXPECT_GT(r.TopOilRise, 60);
    ASSERT_TRUE(r.Smallest.Found);
    const std::string smallest = "рядов труб " + std::to_string(r.Smallest.Rows) + ", труб в ряду " +
                                 std::to_string(r.Smallest.TubesPerRow);
    for (const char* key : {"thetaTop", "thetaAir1", "thetaAir2"}) {
        const TCheck& check = CheckNamed(r.Checks, key);
        EXPECT_EQ(check.Level, TCheckLevel::Failed) << key;
        for (const std::string& says : {std::string("больше допустимых"), std::string("больше рядов или труб"),
                                        smallest, std::string("Hяк"), std::string("меньшей плотностью тока"),
                                        std::string("меньшей индукцией Bс")})
            EXPECT_NE(check.Message().find(says), std::string::npos) << key << ": " << says << " in " << check.Message();
    }
    // Twice the losses again: no rows that fit are enough, and the checks say so.
    in.ShortCircuitLoss *= 2;
    in.NoLoadLoss *= 2;
    const TTankThermalResult hotter = CalcTankThermal(in);
    EXPECT_FALSE(hotter.Smallest.Found);
    const TCheck& top = CheckNamed(hotter.Checks, "thetaTop");
    EXPECT_NE(top.Message().find("даже наибольшее число рядов труб"), std::string::npos) << top.Message();
    EXPECT_NE(top.Message().find("Hяк"), std::string::npos) << top.Message();
}

bool MeetsLimits(const TTankThermalInput& in, int rows, int tubes)
{
    TTankThermalInput at = in;
    at.Rows = rows;
    at.TubesPerRow = rows == 0 ? AutomaticCount : tubes;
    const TTankThermalResult r = CalcTankThermal(at);
    return r.TopOilRise <= in.TopOilRiseLimit && r.LvRise <= in.WindingRiseLimit && r.HvRise <= in.WindingRiseLimit;
}

// The search against every arrangement: the fewest tubes in all, ties to fewer rows.
TEST(TankThermal, SmallestArrangementIsTheFewestTubes)
{
    const struct {
        const char* name;
        double lossScale;
    } rows[] = {{"the worked example", 1}, {"its losses doubled", 1.5}, {"a tenth of them: a smooth tank", 0.1}};
    for (const auto& row : rows) {
        TTankThermalInput in = ExampleTankThermalInput();
        in.ShortCircuitLoss *= row.lossScale;
        in.NoLoadLoss *= row.lossScale;
        const TTankThermalResult r = CalcTankThermal(in);
        TTankArrangement best;
        if (MeetsLimits(in, 0, 0))
            best = {true, 0, 0, 0};
        for (int rowCount = 1; rowCount <= 4 && !(best.Found && best.Rows == 0); ++rowCount)
            for (int m = 1; m <= r.MaxTubesPerRow; ++m)
                if (MeetsLimits(in, rowCount, m)) {
                    if (!best.Found || rowCount * m < best.Rows * best.TubesPerRow)
                        best = {true, rowCount, m, 0};
                    break;
                }
        ASSERT_TRUE(r.Smallest.Found) << row.name;
        EXPECT_EQ(r.Smallest.Rows, best.Rows) << row.name;
        EXPECT_EQ(r.Smallest.TubesPerRow, best.TubesPerRow) << row.name;
    }
    TTankThermalInput in = ExampleTankThermalInput();
    in.ShortCircuitLoss *= 0.1;
    in.NoLoadLoss *= 0.1;
    EXPECT_EQ(CalcTankThermal(in).Smallest.Rows, 0);
}

TEST(TankThermal, SmallestNumberOfRadiators)
{
    TTankThermalInput in = ExampleTankThermalInput();
    in.Cooling = TTankCooling::Radiators;
    in.ShortCircuitLoss *= 2;
    in.NoLoadLoss *= 2;
    const TTankThermalResult r = CalcTankThermal(in);
    ASSERT_TRUE(r.Smallest.Found);
    const auto meets = [&](int n) {
        TTankThermalInput at = in;
        at.Radiators = n;
        const TTankThermalResult t = CalcTankThermal(at);
        return t.TopOilRise <= 60 && t.LvRise <= 65 && t.HvRise <= 65;
    };
    EXPECT_TRUE(meets(r.Smallest.Radiators));
    EXPECT_FALSE(meets(r.Smallest.Radiators - 1)) << r.Smallest.Radiators;
    // Too hot for all of them: none meets, and the checks name the largest.
    in.ShortCircuitLoss *= 4;
    const TTankThermalResult hot = CalcTankThermal(in);
    EXPECT_FALSE(hot.Smallest.Found);
    EXPECT_EQ(hot.Radiators, in.MaxRadiators);
    const TCheck& surface = CheckNamed(hot.Checks, "surface");
    EXPECT_EQ(surface.Level, TCheckLevel::Warning);
    EXPECT_NE(surface.Message().find("при наибольшем числе радиаторов 12"), std::string::npos) << surface.Message();
}

// Step 6: the fewest rows whose surface reaches Пк′, tubes as many as fit unless given; no
// rows is a smooth tank.
TEST(TankThermal, AutomaticCounts)
{
    const struct {
        const char* name;
        int rows, tubes;
        double lossScale;
        int rowsUsed, tubesUsed;
    } cases[] = {
        {"rows and tubes automatic", AutomaticCount, AutomaticCount, 1, 2, 48},
        {"30 tubes per row need 3 rows", AutomaticCount, 30, 1, 3, 30},
        {"a tenth of the losses: smooth", AutomaticCount, AutomaticCount, 0.1, 0, 0},
        {"too much for 4 rows: the largest", AutomaticCount, AutomaticCount, 3, 4, 48},
        {"one row given, tubes automatic", 1, AutomaticCount, 1, 1, 48},
        {"a smooth tank given", 0, 20, 1, 0, 0},
    };
    for (const auto& row : cases) {
        TTankThermalInput in = ExampleTankThermalInput();
        in.Rows = row.rows;
        in.TubesPerRow = row.tubes;
        in.ShortCircuitLoss *= row.lossScale;
        in.NoLoadLoss *= row.lossScale;
        const TTankThermalResult r = CalcTankThermal(in);
        EXPECT_EQ(r.Rows, row.rowsUsed) << row.name;
        EXPECT_EQ(r.TubesPerRow, row.tubesUsed) << row.name;
        EXPECT_EQ(int(r.TubeRows.size()), row.rowsUsed) << row.name;
        if (row.rows == AutomaticCount && row.rowsUsed < 4) {
            EXPECT_GE(r.ConvectionSurface, r.RequiredConvection) << row.name;
            if (row.rowsUsed > 0) {
                in.Rows = row.rowsUsed - 1;
                const TTankThermalResult fewer = CalcTankThermal(in);
                EXPECT_LT(fewer.ConvectionSurface, fewer.RequiredConvection) << row.name;
            }
        }
    }
    TTankThermalInput in = ExampleTankThermalInput();
    in.Rows = 0;
    const TTankThermalResult smooth = CalcTankThermal(in);
    EXPECT_DOUBLE_EQ(smooth.RadiatingSurface, smooth.SmoothSurface + smooth.CoverSurface);
    EXPECT_DOUBLE_EQ(smooth.ConvectionSurface, smooth.SmoothSurface + smooth.CoverSurface);
    EXPECT_EQ(smooth.TubeSurface, 0);
    in.Rows = AutomaticCount;
    in.ShortCircuitLoss *= 3;
    in.NoLoadLoss *= 3;
    const TTankThermalResult hot = CalcTankThermal(in);
    const TCheck& surface = CheckNamed(hot.Checks, "surface");
    EXPECT_EQ(surface.Level, TCheckLevel::Warning);
    EXPECT_NE(surface.Message().find("при наибольшем числе рядов труб 4"), std::string::npos) << surface.Message();
}

TEST(TankThermal, ImpossibleInputsAreRefused)
{
    const std::pair<const char*, std::function<void(TTankThermalInput&)>> rows[] = {
        {"five rows", [](auto& in) { in.Rows = 5; }},
        {"rows −2", [](auto& in) { in.Rows = -2; }},
        {"49 tubes where 48 fit", [](auto& in) { in.TubesPerRow = 49; }},
        {"no tubes in a row", [](auto& in) { in.TubesPerRow = 0; }},
        {"four rows in a low tank", [](auto& in) { in.Rows = 4; in.YokeToCover = 0.02; in.LimbLength = 0.1;
                                                    in.YokeHeight = 0.05; }},
        {"a tank shorter than wide", [](auto& in) { in.Clearances.HvLeadToWall = 1; }},
        {"no short-circuit loss", [](auto& in) { in.ShortCircuitLoss = 0; }},
        {"NaN no-load loss", [](auto& in) { in.NoLoadLoss = std::nan(""); }},
        {"windings 62 °C over the oil", [](auto& in) { in.HvRiseOverOil = 62; }},
        {"three form factors", [](auto& in) { in.FormFactors.pop_back(); }},
        {"a tube pitch of a nanometre", [](auto& in) { in.Tube.PitchInRow = 1e-9; }},
        {"no tube surface", [](auto& in) { in.Tube.SurfacePerMetre = 0; }},
        {"radiators −2", [](auto& in) { in.Cooling = TTankCooling::Radiators; in.Radiators = -2; }},
        {"radiators above the largest", [](auto& in) { in.Cooling = TTankCooling::Radiators; in.Radiators = 13; }},
        {"no radiator surface", [](auto& in) { in.Cooling = TTankCooling::Radiators; in.Radiator.TubeSurface = 0; }},
        {"no convection constant", [](auto& in) { in.ConvectionConstant = 0; }},
        {"infinite limb", [](auto& in) { in.LimbLength = INFINITY; }},
    };
    for (const auto& [name, set] : rows) {
        TTankThermalInput in = ExampleTankThermalInput();
        set(in);
        EXPECT_THROW(CalcTankThermal(in), EDesignError) << name;
    }
}

} // namespace
