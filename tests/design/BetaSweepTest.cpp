#include <gtest/gtest.h>

#include <vector>

#include "BetaSweep.h"
#include "DesignErrors.h"
#include "ExampleD.h"

namespace {

// The worked example's assumed steel: one row at 1.6 T, so every induction reads it.
TSteelData ExampleSteel()
{
    TSteelData steel;
    steel.Grade = "3404";
    steel.Rows = {{1.60, 1.30, 1.70, 600, 300, 25000, 3000}};
    return steel;  // the coefficients' defaults are the example's
}

TBetaSweepInput ExampleSweepInput()
{
    return {ExampleMainDimensionsInput(), 1.0, 2.0, ExampleSteel()};
}

struct PointRow {
    const char* name;
    double TBetaSweepPoint::*member;
    double atBeta12;
    double atBeta20;
};

// By hand, with A = 0.132764, kc = 0.89046, a = 1.36, b = 0.475, l0 = 0.03, a12 + a22 = 0.019,
// kя = 1, Kос = 2. At β = 2.0 (x = 1.18921):
//   Gс = A1/x + A2·x², A1 = 5.663e4·kc·A³·a = 160.24, A2 = 3.605e4·kc·A²·l0 = 16.978
//      = 134.75 + 24.01 = 158.96 kg;
//   Gу = 0.492e4·kc·A³·x³ = 17.242 kg;  Gя = B1·x³ + B2·x² = 2.40e4·kc·A³·2.245·x³
//      + 2.40e4·kc·A²·0.019·x² = 188.19 + 10.75 = 198.94 kg;  Gст = 357.90 kg;
//   Go = C1/x², C1 = 2.46e-2·250·1.36²/(kc²·1.6²·1.48·0.95·A²) = 226.12: 159.89 kg;
//   Cа.ч = 2·159.89 + 357.90 = 677.68;
//   Px = [1.05·(1.3·Gс + 1.3·Gя − 4·1.3·Gу + 1.3·8.58·Gу) + 300·4·√2·Пс + 600·2·Пс]·1.03·1.01
//      with Пс = kc·π·d²/4 = 0.017434 m²: 672.90 W;
//   Qx likewise with 1.2, 27.95·1.2, 3000, 25000 and 1.05·1.01: 3114.35 VA; i0 = Qx/2500;
//   Jср = 0.746e4·0.95·3700·uв/(250·a·d), uв = 4.44·50·1.6·Пс: 3.02482e6 A/m².
const PointRow Points[] = {
    {"d", &TBetaSweepPoint::Diameter, 0.138955, 0.157884},
    {"Gс", &TBetaSweepPoint::LimbMass, 171.931, 158.959},
    {"Gу", &TBetaSweepPoint::CornerMass, 11.7545, 17.2421},
    {"Gя", &TBetaSweepPoint::YokeMass, 136.567, 198.944},
    {"Gст", &TBetaSweepPoint::SteelMass, 308.497, 357.903},
    {"Go", &TBetaSweepPoint::MetalMass, 206.418, 159.891},
    {"Cа.ч", &TBetaSweepPoint::RelativeCost, 721.334, 677.685},
    {"Px", &TBetaSweepPoint::NoLoadLoss, 555.214, 672.903},
    {"Qx", &TBetaSweepPoint::MagnetisingPower, 2377.68, 3114.35},
    {"i0", &TBetaSweepPoint::NoLoadCurrent, 0.951071, 1.24574},
    {"Jср", &TBetaSweepPoint::MeanCurrentDensity, 2.66218e6, 3.02482e6},
};

TEST(BetaSweep, HandComputedPoints)
{
    const std::vector<double> betas = {1.2, 2.0};
    const std::vector<TBetaSweepPoint> sweep = SweepBeta(ExampleSweepInput(), betas);
    ASSERT_EQ(sweep.size(), 2u);
    EXPECT_EQ(sweep[0].Beta, 1.2);
    EXPECT_EQ(sweep[1].Beta, 2.0);
    for (const PointRow& row : Points) {
        EXPECT_LT(RelativeError(sweep[0].*row.member, row.atBeta12), 1e-5) << row.name << " at 1.2";
        EXPECT_LT(RelativeError(sweep[1].*row.member, row.atBeta20), 1e-5) << row.name << " at 2.0";
    }
}

// More β: thinner, taller limbs; less winding metal, more steel in the yokes; the active part's
// cost has its minimum inside the tabulated β.
TEST(BetaSweep, StandardBetasShowTheTradeOff)
{
    const std::vector<TBetaSweepPoint> sweep = SweepBeta(ExampleSweepInput(), StandardBetas());
    ASSERT_EQ(sweep.size(), StandardBetas().size());
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        EXPECT_LT(sweep[i].MetalMass, sweep[i - 1].MetalMass);
        EXPECT_GT(sweep[i].YokeMass, sweep[i - 1].YokeMass);
        EXPECT_GT(sweep[i].NoLoadLoss, sweep[i - 1].NoLoadLoss);
    }
    EXPECT_GT(sweep.front().RelativeCost, sweep[3].RelativeCost);
    EXPECT_GT(sweep.back().RelativeCost, sweep[3].RelativeCost);
}

TEST(BetaSweep, ImpossibleInputRaises)
{
    TBetaSweepInput noSteel = ExampleSweepInput();
    noSteel.Steel.Rows.clear();
    TBetaSweepInput noYoke = ExampleSweepInput();
    noYoke.YokeSectionRatio = 0;
    const std::vector<double> negative = {-1.0};
    EXPECT_THROW(SweepBeta(noSteel, StandardBetas()), EDesignError);
    EXPECT_THROW(SweepBeta(noYoke, StandardBetas()), EDesignError);
    EXPECT_THROW(SweepBeta(ExampleSweepInput(), negative), EDesignError);
}

} // namespace
