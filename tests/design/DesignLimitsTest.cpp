#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DesignFile.h"
#include "DesignLimits.h"
#include "ExampleD.h"
#include "ExampleFigures.h"
#include "ReferenceTables.h"

namespace {

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

struct TOverride {
    TStage Stage;
    const char* Key;
    double Value;
};

// The worked design with the designer's values given, through the tank.
TDesign Computed(const std::vector<TOverride>& overrides = {})
{
    TDesign design = ExampleDesign();
    for (const TOverride& o : overrides)
        design.Overrides.Set(o.Stage, o.Key, o.Value);
    ComputeAvailableStages(design, Tables());
    return design;
}

const TDesignLimit& RowOf(const std::vector<TDesignLimit>& rows, TLimit limit)
{
    return rows[int(limit)];
}

const TChecks* ChecksOf(const TDesign& design, TStage stage)
{
    switch (stage) {
    case TStage::MainDimensions:
        return &design.MainDimensions->Result.Checks;
    case TStage::LvWinding:
        return &design.LvWinding->Result.Checks;
    case TStage::HvWinding:
        return &design.HvWinding->Result.Checks;
    case TStage::ShortCircuitLosses:
        return &design.ShortCircuitLosses->Result.Checks;
    case TStage::ShortCircuitVoltage:
        return &design.ShortCircuitVoltage->Result.Checks;
    case TStage::MagneticSystem:
        return &design.MagneticSystem->Result.Checks;
    case TStage::NoLoad:
        return &design.NoLoad->Result.Checks;
    case TStage::WindingThermal:
        return &design.WindingThermal->Result.Checks;
    case TStage::TankThermal:
        return &design.TankThermal->Result.Checks;
    default:
        return nullptr;
    }
}

// The worked design: its LV winding reaches 254.62 °C after 4 s, above copper's 250 °C; that
// is its one failed limit.
TEST(DesignLimits, WorkedDesignFailsItsShortCircuitHeating)
{
    const std::vector<TDesignLimit> rows = DesignLimits(Computed());
    const TDesignLimit& heating = RowOf(rows, TLimit::LvShortCircuitHeating);
    EXPECT_EQ(heating.State, TLimitState::Failed);
    EXPECT_STREQ(heating.Info.Key, "thetaK1");
    EXPECT_NEAR(*heating.Designed, 254.616, 0.001);
    EXPECT_EQ(heating.Upper, 250);
    EXPECT_FALSE(heating.Lower);
    EXPECT_NEAR(*heating.Margin, (250 - *heating.Designed) / 250, 1e-12);
    EXPECT_EQ(BoundText(heating, U','), "не более 250 °C");
    EXPECT_EQ(LimitStateText(heating.State), "не выдержано");
    for (const TDesignLimit& row : rows) {
        if (row.Limit != TLimit::LvShortCircuitHeating) {
            EXPECT_EQ(row.State, TLimitState::Met) << row.Info.Key;
        }
    }

    const TDesignVerdict verdict = DesignVerdict(rows);
    EXPECT_EQ(verdict.Verdict, TVerdict::Failed);
    EXPECT_EQ(verdict.Failed, std::vector<TLimit>{TLimit::LvShortCircuitHeating});
    EXPECT_TRUE(verdict.Unverified.empty());
    EXPECT_EQ(verdict.Tightest, TLimit::LvShortCircuitHeating);
    EXPECT_EQ(verdict.TightestMargin, *heating.Margin);
    EXPECT_EQ(VerdictText(verdict), "Не выдержаны: θк1");
}

// The guarantees with their tolerances as the stages used them, the limits in their units.
TEST(DesignLimits, BoundsOfTheWorkedDesign)
{
    const std::vector<TDesignLimit> rows = DesignLimits(Computed());
    const TDesignLimit& pk = RowOf(rows, TLimit::ShortCircuitLoss);
    EXPECT_EQ(pk.Guaranteed, 3700);
    EXPECT_DOUBLE_EQ(*pk.Lower, 3700 * 0.95);
    EXPECT_DOUBLE_EQ(*pk.Upper, 3700 * 1.05);
    EXPECT_NEAR(*pk.Designed, ExampleValue(TStage::ShortCircuitLosses, "Pк"), 0.01);
    // 1.29 % below: the lower bound is the nearer one.
    EXPECT_NEAR(*pk.Margin, (*pk.Designed - 3515) / 3515, 1e-12);
    EXPECT_EQ(BoundText(pk, U','), "3700 Вт ±5 %");
    const TDesignLimit& px = RowOf(rows, TLimit::NoLoadLoss);
    EXPECT_FALSE(px.Lower);
    EXPECT_EQ(BoundText(px, U','), "740 Вт +7,5 %");
    EXPECT_EQ(BoundText(RowOf(rows, TLimit::LvStress), U','), "не более 60 МПа");
    EXPECT_EQ(BoundText(RowOf(rows, TLimit::TopOilRise), U','), "не более 60 °C");
    EXPECT_EQ(RowOf(rows, TLimit::LvRiseOverAir).Upper, 65);
}

struct TVariation {
    const char* name;
    std::vector<TOverride> overrides;
    std::vector<TLimit> failed;  // in the order of TLimit
};

// A short circuit of 2 s leaves the worked design within every limit, with its advice on the
// LV parallels still standing; each variation below then fails the limits named.
const TOverride ShortCircuitOf2s{TStage::ShortCircuitVoltage, "tk", 2};
const TVariation Variations[] = {
    {"the worked design", {}, {TLimit::LvShortCircuitHeating}},
    {"tк 2 s: every limit met", {ShortCircuitOf2s}, {}},
    {"Pк 1.29 % low against ±1 %", {ShortCircuitOf2s, {TStage::ShortCircuitLosses, "dPk", 0.01}},
     {TLimit::ShortCircuitLoss}},
    {"uk 0.37 % low against ±0.1 %", {ShortCircuitOf2s, {TStage::ShortCircuitVoltage, "duk", 0.001}},
     {TLimit::ShortCircuitVoltage}},
    {"Pх 0.31 % over against +0.1 %", {ShortCircuitOf2s, {TStage::NoLoad, "dPx", 0.001}}, {TLimit::NoLoadLoss}},
    {"q limited to 900 W/m²", {ShortCircuitOf2s, {TStage::ShortCircuitLosses, "qmax", 900}}, {TLimit::LvHeatFlux}},
    {"σ limited to 1 MPa", {ShortCircuitOf2s, {TStage::ShortCircuitVoltage, "sigmaMax", 1e6}},
     {TLimit::LvStress, TLimit::HvStress}},
    {"θк limited to 100 °C", {{TStage::ShortCircuitVoltage, "thetaMax", 100}},
     {TLimit::LvShortCircuitHeating, TLimit::HvShortCircuitHeating}},
    {"kкр above an ideal of 0.5", {ShortCircuitOf2s, {TStage::MagneticSystem, "kkr0", 0.5}}, {TLimit::CircleFill}},
    {"over oil above 15 °C: advice only", {ShortCircuitOf2s, {TStage::WindingThermal, "maxRise", 15}}, {}},
    {"a smooth tank", {ShortCircuitOf2s, {TStage::TankThermal, "rows", 0}},
     {TLimit::TopOilRise, TLimit::LvRiseOverAir, TLimit::HvRiseOverAir}},
    {"Jср limited to 3·10⁶ A/m²", {ShortCircuitOf2s, {TStage::MainDimensions, "JavLimit", 3e6}},
     {TLimit::MeanCurrentDensity}},
};

TEST(DesignLimits, FailedExactlyWhereTheStagesFailTheirChecks)
{
    for (const TVariation& variation : Variations) {
        const TDesign design = Computed(variation.overrides);
        ASSERT_EQ(design.State(TStage::TankThermal), TStageState::Computed) << variation.name;
        const std::vector<TDesignLimit> rows = DesignLimits(design);
        const TDesignVerdict verdict = DesignVerdict(rows);
        EXPECT_EQ(verdict.Failed, variation.failed) << variation.name;
        EXPECT_EQ(verdict.Verdict, variation.failed.empty() ? TVerdict::AllMet : TVerdict::Failed) << variation.name;

        // Every check of a limit fails with it, and no other check fails.
        for (int stage = int(TStage::MainDimensions); stage <= StageCount; ++stage)
            for (const TCheck& check : *ChecksOf(design, TStage(stage))) {
                const TDesignLimit* limit = nullptr;
                for (const TDesignLimit& row : rows)
                    if (row.Info.Stage == TStage(stage) && check.Key == row.Info.Key)
                        limit = &row;
                const bool failed = limit && limit->State == TLimitState::Failed;
                EXPECT_EQ(check.Level == TCheckLevel::Failed, failed) << variation.name << ": " << check.Message();
            }
    }
}

// Advice is no limit: the worked design with a short circuit of 2 s still has its warnings.
TEST(DesignLimits, AdviceDoesNotFailTheVerdict)
{
    const TDesign design = Computed({ShortCircuitOf2s});
    EXPECT_EQ(CheckNamed(design.LvWinding->Result.Checks, "nrad1").Level, TCheckLevel::Warning);
    EXPECT_EQ(CheckNamed(design.WindingThermal->Result.Checks, "nrad").Level, TCheckLevel::Warning);
    const TDesignVerdict verdict = DesignVerdict(design);
    EXPECT_EQ(verdict.Verdict, TVerdict::AllMet);
    EXPECT_EQ(VerdictText(verdict), "Все пределы выдержаны");
    EXPECT_GT(verdict.TightestMargin, 0);
}

// After stage 2 is computed again, the later stages' rows are out of date: never met, and the
// verdict does not pass them, nor fail the heating that may no longer be so.
TEST(DesignLimits, OutOfDateRowsAreNeverMet)
{
    for (const TVariation* variation : {&Variations[0], &Variations[1]}) {
        TDesign design = Computed(variation->overrides);
        ComputeStage(design, TStage::MainDimensions, Tables());
        const std::vector<TDesignLimit> rows = DesignLimits(design);
        for (const TDesignLimit& row : rows) {
            const TLimitState expected =
                row.Info.Stage == TStage::MainDimensions ? TLimitState::Met : TLimitState::OutOfDate;
            EXPECT_EQ(row.State, expected) << variation->name << ": " << row.Info.Key;
            EXPECT_TRUE(row.Designed) << row.Info.Key;
        }
        EXPECT_EQ(LimitStateText(RowOf(rows, TLimit::TopOilRise).State), "устарело");
        const TDesignVerdict verdict = DesignVerdict(rows);
        EXPECT_EQ(verdict.Verdict, TVerdict::NotVerified) << variation->name;
        EXPECT_TRUE(verdict.Failed.empty());
        EXPECT_EQ(verdict.Unverified.size(), std::size_t(LimitCount - 1));
        EXPECT_EQ(verdict.Tightest, TLimit::MeanCurrentDensity);
    }
}

// Before anything is computed nothing is verified; a failure still names the unverified.
TEST(DesignLimits, NotComputedIsNotVerified)
{
    TDesign fresh;
    HandOverStarRating(fresh, 250, 3700, 10, 0.4);
    const std::vector<TDesignLimit> rows = DesignLimits(fresh);
    for (const TDesignLimit& row : rows) {
        EXPECT_EQ(row.State, TLimitState::NotComputed) << row.Info.Key;
        EXPECT_FALSE(row.Designed) << row.Info.Key;
    }
    const TDesignVerdict verdict = DesignVerdict(rows);
    EXPECT_EQ(verdict.Verdict, TVerdict::NotVerified);
    EXPECT_FALSE(verdict.Tightest);
    EXPECT_EQ(LimitStateText(rows[0].State), "не рассчитано");

    TDesign partial = Computed();
    partial.States[int(TStage::TankThermal) - 1] = TStageState::NotComputed;
    const TDesignVerdict failed = DesignVerdict(partial);
    EXPECT_EQ(failed.Verdict, TVerdict::Failed);
    EXPECT_EQ(VerdictText(failed),
              "Не выдержаны: θк1; не проверены — устарели или не рассчитаны: θм.в.в, θо.в1, θо.в2");
}

// The search's tally: a value that is no number holds no limit and is the tightest; a set of
// limits leaves the others out.
TEST(LimitMeasures, TallyOverASet)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TLimitMeasures measures;
    TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
    TShortCircuitVoltageResult r = CalcShortCircuitVoltage(in);
    MeasureLimits(in, r, measures);
    TLimitTally tally = TallyLimits(measures);
    EXPECT_EQ(tally.Failing, LimitBit(TLimit::LvShortCircuitHeating));
    EXPECT_EQ(tally.FailingCount(), 1);
    EXPECT_EQ(tally.Tightest, TLimit::LvShortCircuitHeating);
    EXPECT_FALSE(TallyLimits(measures, LimitBit(TLimit::ShortCircuitVoltage)).Failing);
    EXPECT_TRUE(TallyLimits(measures, LimitBit(TLimit::ShortCircuitVoltage)).AllHold());

    r.Hv.Stress = nan;
    MeasureLimits(in, r, measures);
    tally = TallyLimits(measures);
    EXPECT_EQ(tally.Failing, LimitBit(TLimit::LvShortCircuitHeating) | LimitBit(TLimit::HvStress));
    EXPECT_TRUE(std::isnan(tally.TightestMargin));
    EXPECT_EQ(tally.Tightest, TLimit::HvStress);
}

// A guarantee's margin changes sign exactly where its stage's check starts to fail.
TEST(LimitMeasures, GuaranteeAgreesWithItsCheckAtTheBound)
{
    for (const double share : {0.95, 0.9500001, 1.05, 1.0499999, 1.0500001, 1.0, 0.9}) {
        TShortCircuitVoltageInput in = ExampleShortCircuitVoltageInput();
        in.RatedVoltage = CalcShortCircuitVoltage(in).Voltage / share;
        const TShortCircuitVoltageResult r = CalcShortCircuitVoltage(in);
        TLimitMeasures measures;
        MeasureLimits(in, r, measures);
        EXPECT_EQ(Holds(measures[int(TLimit::ShortCircuitVoltage)]),
                  CheckNamed(r.Checks, "uk").Level == TCheckLevel::Passed)
            << share;
    }
}

// A file written before a failed limit had its own level: the heating's warning reads failed,
// the advice stays advice.
TEST(DesignLimits, OlderFilesWarningOfALimitReadsFailed)
{
    nlohmann::json document = DesignToJson(Computed());
    for (nlohmann::json& check : document["shortCircuitVoltage"]["result"]["Checks"])
        if (check["Key"] == "thetaK1")
            check["Level"] = "Warning";
    const TDesign loaded = DesignFromJson(document);
    EXPECT_EQ(CheckNamed(loaded.ShortCircuitVoltage->Result.Checks, "thetaK1").Level, TCheckLevel::Failed);
    EXPECT_EQ(CheckNamed(loaded.ShortCircuitVoltage->Result.Checks, "uk").Level, TCheckLevel::Passed);
    EXPECT_EQ(CheckNamed(loaded.LvWinding->Result.Checks, "nrad1").Level, TCheckLevel::Warning);
    EXPECT_EQ(DesignToJson(loaded), DesignToJson(Computed()));
}

}  // namespace
