#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CatalogueSeries.h"
#include "DesignErrors.h"
#include "ReferenceTables.h"

namespace {

std::string Percent(double value, double guarantee)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f %%", 100 * (value - guarantee) / guarantee);
    return text;
}

// Every catalogue rating, as a fresh design with the defaults, computes through the tank; the
// table printed is the one the closing note of the series shows.
TEST(CatalogueSeries, EveryRatingComputesThroughTheTank)
{
    for (TCatalogueRating& rating : CatalogueSeries()) {
        TDesign& d = rating.Design;
        try {
            EXPECT_EQ(ComputeAvailableStages(d, BuiltInReferenceTables()).Last, TStage::TankThermal) << rating.Name;
        } catch (const EDesignError& error) {
            ADD_FAILURE() << rating.Name << ": " << error.Message();
            continue;
        }
        const auto& pk = d.ShortCircuitLosses->Result;
        const auto& uk = d.ShortCircuitVoltage->Result;
        const auto& px = d.NoLoad->Result;
        std::printf("%-20s Pk %s uk %s Px %s i0 %s\n", rating.Name.c_str(),
                    Percent(pk.Loss, d.Rating.ShortCircuitLoss).c_str(),
                    Percent(uk.Voltage, d.Rating.ShortCircuitVoltage).c_str(),
                    Percent(px.Loss, d.Rating.NoLoadLoss).c_str(),
                    Percent(px.Current, d.Rating.NoLoadCurrent).c_str());
    }
}

} // namespace
