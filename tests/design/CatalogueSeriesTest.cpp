#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <string>

#include "CatalogueSeries.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "ReferenceTables.h"
#include "StageTable.h"

namespace {

int Warnings(const TDesign& d)
{
    int count = 0;
    for (const TStageRow& row : StageTable())
        if (const TChecks* checks = row.Checks(d))
            for (const TCheck& check : *checks)
                count += check.Level != TCheckLevel::Passed;
    return count;
}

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
        std::printf("%-20s LV %-5s HV %-5s%s Pк %s uk %s Pх %s i0 %s, %d warnings\n", rating.Name.c_str(),
                    KindName(d.LvWinding->Result.Kind), KindName(d.HvWinding->Result.Kind),
                    d.HvWinding->Result.Enamelled ? " enamel" : "       ",
                    Percent(pk.Loss, d.Rating.ShortCircuitLoss).c_str(),
                    Percent(uk.Voltage, d.Rating.ShortCircuitVoltage).c_str(),
                    Percent(px.Loss, d.Rating.NoLoadLoss).c_str(),
                    Percent(px.Current, d.Rating.NoLoadCurrent).c_str(), Warnings(d));
    }
}

// Whatever winding types a rating takes, its design file reads back as it was written.
TEST(CatalogueSeries, EveryDesignReadsBackFromItsFile)
{
    for (TCatalogueRating& rating : CatalogueSeries()) {
        TDesign& d = rating.Design;
        ComputeAvailableStages(d, BuiltInReferenceTables());
        const nlohmann::json written = DesignToJson(d);
        try {
            EXPECT_EQ(DesignToJson(DesignFromJson(written)), written) << rating.Name;
        } catch (const std::exception& error) {
            ADD_FAILURE() << rating.Name << ": " << error.what();
        }
    }
}

} // namespace
