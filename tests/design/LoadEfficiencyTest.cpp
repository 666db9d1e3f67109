#include <gtest/gtest.h>

#include "LoadEfficiency.h"

namespace {

// The worked design: S 250 kVA, Px 742.32 W, Pк 3652.12 W, ua 1.46085 %, up 4.23873 %.
const TLoadEfficiencyInput Worked{250, 742.32, 3652.12, 1.46085, 4.23873};

// Worked by hand from the formulas with the figures above, to the digits written.
TEST(LoadEfficiency, WorkedDesignByHand)
{
    const TLoadEfficiency r = LoadEfficiency(Worked);
    // √(742.32/3652.12) = √0.203257 = 0.450840
    EXPECT_NEAR(r.BestLoad, 0.450841, 1e-6);
    // 2·742.32 = 1484.64 W of losses on 0.450841·250000 = 112710 W: 1 − 1484.64/114195 = 0.986999
    EXPECT_NEAR(r.BestEfficiency[0], 0.986999, 1e-6);
    EXPECT_NEAR(r.BestEfficiency[1], 0.983801, 1e-6);

    struct Row {
        double load;
        double atOne, atPointEight;
    };
    // Rated load: 4394.44 W on 250000 W, and on 200000 W at cos φ 0.8.
    const Row rows[] = {
        {0.25, 0.984708, 0.980958}, {0.5, 0.986930, 0.983716}, {0.75, 0.985304, 0.981697},
        {1.0, 1 - 4394.44 / 254394.44, 1 - 4394.44 / 204394.44}, {1.25, 0.979781, 0.974854},
    };
    for (std::size_t l = 0; l < LoadShares.size(); ++l) {
        EXPECT_EQ(LoadShares[l], rows[l].load);
        EXPECT_NEAR(r.Efficiency[l][0], rows[l].atOne, 1e-6) << rows[l].load;
        EXPECT_NEAR(r.Efficiency[l][1], rows[l].atPointEight, 1e-6) << rows[l].load;
    }
    // cos φ 1: 1.46085 + 4.23873²/200 = 1.46085 + 0.0898342
    EXPECT_NEAR(r.VoltageChange[0], 1.5506842, 1e-6);
    // cos φ 0.8: 1.16868 + 2.543238 + (0.87651 − 3.390984)²/200 = 3.711918 + 0.0316129
    EXPECT_NEAR(r.VoltageChange[1], 3.7435309, 1e-6);
}

// The efficiency is greatest where the load's losses equal the no-load losses.
TEST(LoadEfficiency, BestLoadIsTheMaximum)
{
    const TLoadEfficiency r = LoadEfficiency(Worked);
    for (const double step : {-0.01, 0.01}) {
        EXPECT_LT(Efficiency(Worked, r.BestLoad + step, 1), r.BestEfficiency[0]);
        EXPECT_LT(Efficiency(Worked, r.BestLoad + step, 0.8), r.BestEfficiency[1]);
    }
    EXPECT_NEAR(r.BestLoad * r.BestLoad * Worked.ShortCircuitLoss, Worked.NoLoadLoss, 1e-9);
}

// No load, no change of voltage; a load of pure resistance changes it by ua and the curvature only.
TEST(LoadEfficiency, VoltageChangeEnds)
{
    EXPECT_EQ(VoltageChange(Worked, 0, 0.8), 0);
    EXPECT_NEAR(VoltageChange({250, 0, 0, 2, 0}, 1, 1), 2, 1e-15);
}

}  // namespace
