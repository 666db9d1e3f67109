#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "DesignAtAGlance.h"
#include "DesignFile.h"
#include "ExampleD.h"
#include "ExampleFigures.h"
#include "GuaranteedValues.h"
#include "ReferenceTables.h"

// A state as the tables below write it, for the failures' messages.
void PrintTo(TGlanceState state, std::ostream* out)
{
    *out << "NCWFO"[int(state)];
}

namespace {

using TStates = std::array<TGlanceState, StageCount>;
constexpr TGlanceState N = TGlanceState::NotComputed;
constexpr TGlanceState C = TGlanceState::Computed;
constexpr TGlanceState W = TGlanceState::Warning;
constexpr TGlanceState F = TGlanceState::Failed;
constexpr TGlanceState O = TGlanceState::OutOfDate;

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

// Example D through the tank, as far as the tables take it.
TDesign ExampleComputed()
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    return design;
}

TStates States(const TDesignAtAGlance& glance)
{
    TStates states{};
    for (int stage = 0; stage < StageCount; ++stage)
        states[stage] = glance.Stages[stage].State;
    return states;
}

const TStageAtAGlance& StageOf(const TDesignAtAGlance& glance, TStage stage)
{
    return glance.Stages[int(stage) - 1];
}

const TGlanceFigure& FigureOf(const TDesignAtAGlance& glance, TStage stage, const std::string& symbol)
{
    for (const TGlanceFigure& figure : StageOf(glance, stage).Figures)
        if (figure.Symbol == symbol)
            return figure;
    throw std::runtime_error("no figure " + symbol);
}

const TGuaranteedValue& RowOf(const std::vector<TGuaranteedValue>& rows, const std::string& key)
{
    for (const TGuaranteedValue& row : rows)
        if (row.Key == key)
            return row;
    throw std::runtime_error("no row " + key);
}

TDesign Reopened(const TDesign& design)
{
    return DesignFromJson(nlohmann::json::parse(DesignToJson(design).dump()));
}

// Example D gives advice twice, on the LV winding's three radial parallels without
// transposition (stages 3 and 9), and fails one limit: the LV winding's 254.6 °C after the
// short circuit, which stage 6 must show as failed, not as advice.
constexpr TStates ExampleStates{C, C, W, C, C, F, C, C, W, C};

// What each kind of change leaves of the states. An override alone changes no state: the
// design keeps it, and it counts once its stage is computed again.
struct TChangeRow {
    const char* name;
    void (*change)(TDesign&);
    TStates states;
};

const TChangeRow Changes[] = {
    {"nothing changed", [](TDesign&) {}, ExampleStates},
    {"LV winding recomputed", [](TDesign& d) { ComputeStage(d, TStage::LvWinding, Tables()); }, {C, C, W, O, O, O, O, O, O, O}},
    {"first stage handed over again",
     [](TDesign& d) { HandOverStarRating(d, 250, 3700, 10, 0.4); },
     {C, O, O, O, O, O, O, O, O, O}},
    {"main dimensions recomputed, then the LV winding",
     [](TDesign& d) {
         ComputeStage(d, TStage::MainDimensions, Tables());
         ComputeStage(d, TStage::LvWinding, Tables());
     },
     {C, C, W, O, O, O, O, O, O, O}},
    {"table value overridden, not recomputed", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "a12", 0.010); }, ExampleStates},
    {"table value overridden and its stage recomputed",
     [](TDesign& d) {
         d.Overrides.Set(TStage::MainDimensions, "a12", 0.010);
         ComputeStage(d, TStage::MainDimensions, Tables());
     },
     {C, C, O, O, O, O, O, O, O, O}},
    {"Pк's tolerance tightened and the stage recomputed",
     [](TDesign& d) {
         d.Overrides.Set(TStage::ShortCircuitLosses, "dPk", 0.01);
         ComputeStage(d, TStage::ShortCircuitLosses, Tables());
     },
     {C, C, W, C, F, O, O, O, O, O}},
    {"saved and opened", [](TDesign& d) { d = Reopened(d); }, ExampleStates},
    {"LV winding recomputed, saved and opened",
     [](TDesign& d) {
         ComputeStage(d, TStage::LvWinding, Tables());
         d = Reopened(d);
     },
     {C, C, W, O, O, O, O, O, O, O}},
    {"autotransformer computed", [](TDesign& d) { SetAutoTransformer(d); }, {C, O, O, O, O, O, O, O, O, O}},
};

TEST(DesignAtAGlance, StatesAfterEachKindOfChange)
{
    for (const TChangeRow& row : Changes) {
        TDesign design = ExampleComputed();
        row.change(design);
        EXPECT_EQ(States(DesignAtAGlance(design)), row.states) << row.name;
    }
}

TEST(DesignAtAGlance, EmptyDesignHasNothingComputed)
{
    const TDesignAtAGlance glance = DesignAtAGlance(TDesign{});
    EXPECT_FALSE(glance.AutoTransformer);
    for (int stage = 1; stage <= StageCount; ++stage) {
        const TStageAtAGlance& s = StageOf(glance, TStage(stage));
        EXPECT_EQ(s.Stage, TStage(stage));
        EXPECT_EQ(s.State, N) << stage;
        EXPECT_TRUE(s.Figures.empty()) << stage;
    }
}

// The worked example's figures, and those held to a guarantee carry its verdict.
TEST(DesignAtAGlance, ExampleFiguresAgainstTheRating)
{
    const TDesignAtAGlance glance = DesignAtAGlance(ExampleComputed());
    const struct {
        TStage stage;
        const char* symbol;
    } figures[] = {
        {TStage::ElectricalQuantities, "Iф2"}, {TStage::MainDimensions, "dн"},     {TStage::MainDimensions, "βн"},
        {TStage::MainDimensions, "l"},         {TStage::ShortCircuitLosses, "Pк"}, {TStage::ShortCircuitVoltage, "uк"},
        {TStage::MagneticSystem, "Gст"},       {TStage::NoLoad, "Pх"},             {TStage::NoLoad, "i0"},
        {TStage::WindingThermal, "θо.м.ср1"},  {TStage::WindingThermal, "θо.м.ср2"}, {TStage::TankThermal, "θм.в.в"},
        {TStage::TankThermal, "θо.в2"},
    };
    EXPECT_LT(RelativeError(FigureOf(glance, TStage::ElectricalQuantities, "S").Value, 250), 1e-5);
    for (const auto& f : figures)
        EXPECT_LT(RelativeError(FigureOf(glance, f.stage, f.symbol).Value, ExampleValue(f.stage, f.symbol)), 1e-5)
            << f.symbol;

    EXPECT_FALSE(FigureOf(glance, TStage::MainDimensions, "dн").Target);
    const TGlanceFigure& pk = FigureOf(glance, TStage::ShortCircuitLosses, "Pк");
    ASSERT_TRUE(pk.Target);
    EXPECT_EQ(pk.Target->Guaranteed, 3700);
    EXPECT_EQ(pk.Target->Verdict, TGuaranteeVerdict::Within);
    EXPECT_EQ(StageOf(glance, TStage::LvWinding).Warnings.size(), 1u);
    EXPECT_TRUE(StageOf(glance, TStage::ShortCircuitVoltage).Warnings.empty());
    const std::vector<std::string>& heating = StageOf(glance, TStage::ShortCircuitVoltage).Failures;
    ASSERT_EQ(heating.size(), 1u);
    EXPECT_NE(heating[0].find("θк"), std::string::npos) << heating[0];
}

// A value the design now gives otherwise than its stage used it is named until the stage is
// computed again; a value taken back to its default is a change too.
TEST(DesignAtAGlance, ChangedValuesAreNamedUntilRecomputed)
{
    TDesign design = ExampleComputed();
    const double before = FigureOf(DesignAtAGlance(design), TStage::MainDimensions, "l").Value;
    for (const TStageAtAGlance& stage : DesignAtAGlance(design).Stages)
        EXPECT_TRUE(stage.ChangedValues.empty()) << int(stage.Stage);

    design.Overrides.Set(TStage::MainDimensions, "a12", 0.010);
    design.Overrides.Erase(TStage::MainDimensions, "k");
    const TDesignAtAGlance changed = DesignAtAGlance(design);
    EXPECT_EQ(StageOf(changed, TStage::MainDimensions).ChangedValues, (std::vector<std::string>{"a12", "k"}));
    EXPECT_EQ(FigureOf(changed, TStage::MainDimensions, "l").Value, before);

    ComputeStage(design, TStage::MainDimensions, Tables());
    const TDesignAtAGlance recomputed = DesignAtAGlance(design);
    EXPECT_TRUE(StageOf(recomputed, TStage::MainDimensions).ChangedValues.empty());
    EXPECT_NE(FigureOf(recomputed, TStage::MainDimensions, "l").Value, before);
}

// Example D's guarantees, each within the design's tolerance; the rises wait for the tank.
TEST(GuaranteedValues, ExampleComputed)
{
    const std::vector<TGuaranteedValue> rows = GuaranteedValues(ExampleComputed());
    const struct {
        const char* key;
        double guaranteed;
        double designed;
        double deviation;
    } expected[] = {
        {"Pk", 3700, ExampleValue(TStage::ShortCircuitLosses, "Pк"), -0.0129394},
        {"uk", 4.5, ExampleValue(TStage::ShortCircuitVoltage, "uк"), -0.00368768},
        {"Px", 740, ExampleValue(TStage::NoLoad, "Pх"), 0.00314113},
        {"i0", 2.3, ExampleValue(TStage::NoLoad, "i0"), -0.398004},
        {"Psum", 4440, ExampleValue(TStage::NoLoad, "Pх + Pк"), -0.0102590},
    };
    for (const auto& e : expected) {
        const TGuaranteedValue& row = RowOf(rows, e.key);
        EXPECT_EQ(row.Guaranteed, e.guaranteed) << e.key;
        ASSERT_TRUE(row.Designed && row.Deviation) << e.key;
        EXPECT_LT(RelativeError(*row.Designed, e.designed), 1e-5) << e.key;
        EXPECT_NEAR(*row.Deviation, e.deviation, 2e-6) << e.key;  // the example's six digits
        EXPECT_EQ(row.Verdict, TGuaranteeVerdict::Within) << e.key;
        EXPECT_FALSE(row.OutOfDate) << e.key;
    }
    // The rises against T29's limits: what is left below them.
    const struct {
        const char* key;
        double limit;
        double designed;
    } rises[] = {{"topOil", 60, ExampleValue(TStage::TankThermal, "θм.в.в")},
                 {"windingLv", 65, ExampleValue(TStage::TankThermal, "θо.в1")},
                 {"windingHv", 65, ExampleValue(TStage::TankThermal, "θо.в2")}};
    for (const auto& e : rises) {
        const TGuaranteedValue& row = RowOf(rows, e.key);
        EXPECT_TRUE(row.Limit) << e.key;
        EXPECT_EQ(row.Guaranteed, e.limit) << e.key;
        ASSERT_TRUE(row.Designed && row.Deviation) << e.key;
        EXPECT_LT(RelativeError(*row.Designed, e.designed), 1e-5) << e.key;
        EXPECT_NEAR(*row.Deviation, e.designed - e.limit, 1e-3) << e.key;
        EXPECT_EQ(row.Verdict, TGuaranteeVerdict::Within) << e.key;
        EXPECT_EQ(VerdictText(row), "в норме") << e.key;
    }
}

// A smooth tank without tubes cannot carry Example D's losses: every rise is above its limit,
// and the tank stage warns.
TEST(GuaranteedValues, SmoothTankFailsItsLimits)
{
    TDesign design = ExampleComputed();
    design.Overrides.Set(TStage::TankThermal, "rows", 0);
    ComputeStage(design, TStage::TankThermal, Tables());
    const std::vector<TGuaranteedValue> rows = GuaranteedValues(design);
    for (const char* key : {"topOil", "windingLv", "windingHv"}) {
        const TGuaranteedValue& row = RowOf(rows, key);
        ASSERT_TRUE(row.Deviation) << key;
        EXPECT_GT(*row.Deviation, 0) << key;
        EXPECT_EQ(row.Verdict, TGuaranteeVerdict::OutsideStandard) << key;
        EXPECT_EQ(VerdictText(row), "выше нормы") << key;
    }
    const TDesignAtAGlance glance = DesignAtAGlance(design);
    EXPECT_EQ(StageOf(glance, TStage::TankThermal).State, F);
    EXPECT_EQ(FigureOf(glance, TStage::TankThermal, "θм.в.в").Target->Verdict, TGuaranteeVerdict::OutsideStandard);
}

// The tolerances are the ones the stages used; before a stage is computed, its defaults, and
// the rating's no-load guarantees only once they are given.
TEST(GuaranteedValues, TolerancesAsTheStagesUsedThem)
{
    TDesign design = ExampleComputed();
    design.Overrides.Set(TStage::ShortCircuitLosses, "dPk", 0.01);
    design.Overrides.Set(TStage::ShortCircuitVoltage, "duk", 0.001);
    design.Overrides.Set(TStage::ShortCircuitVoltage, "dukMax", 0.002);
    ComputeAvailableStages(design, Tables());
    const std::vector<TGuaranteedValue> rows = GuaranteedValues(design);
    // Pk 1.29 % low: outside ±1 %, within the standard's +10 % that holds above only.
    EXPECT_EQ(RowOf(rows, "Pk").Target.Share, 0.01);
    EXPECT_EQ(RowOf(rows, "Pk").Verdict, TGuaranteeVerdict::OutsideTarget);
    // uk 0.37 % low: outside both tolerances, which hold either way.
    EXPECT_EQ(RowOf(rows, "uk").Verdict, TGuaranteeVerdict::OutsideStandard);
    EXPECT_EQ(ToleranceText(RowOf(rows, "uk"), U','), "±0,1 %, по ГОСТ 11677 ±0,2 %");
    EXPECT_EQ(VerdictText(RowOf(rows, "uk")), "вне допуска ГОСТ 11677");

    TDesign fresh;
    HandOverStarRating(fresh, 250, 3700, 10, 0.4);
    const std::vector<TGuaranteedValue> unset = GuaranteedValues(fresh);
    EXPECT_EQ(ToleranceText(RowOf(unset, "Pk"), U','), "±5 %, по ГОСТ 11677 +10 %");
    EXPECT_EQ(ToleranceText(RowOf(unset, "Px"), U','), "+7,5 %, по ГОСТ 11677 +15 %");
    EXPECT_EQ(ToleranceText(RowOf(unset, "topOil"), U','), "не более 60 °C");
    EXPECT_EQ(RowOf(unset, "Pk").Guaranteed, 3700);
    EXPECT_FALSE(RowOf(unset, "Px").Guaranteed);
    EXPECT_FALSE(RowOf(unset, "Psum").Guaranteed);
    EXPECT_EQ(VerdictText(RowOf(unset, "Pk")), "не рассчитано");
}

// Recomputing an earlier stage leaves the figures standing, marked out of date.
TEST(GuaranteedValues, OutOfDateAfterAnEarlierStage)
{
    TDesign design = ExampleComputed();
    ComputeStage(design, TStage::HvWinding, Tables());
    const std::vector<TGuaranteedValue> rows = GuaranteedValues(design);
    for (const char* key : {"Pk", "uk", "Px", "i0", "Psum", "topOil", "windingLv", "windingHv"}) {
        EXPECT_TRUE(RowOf(rows, key).OutOfDate) << key;
        EXPECT_TRUE(RowOf(rows, key).Designed) << key;
        EXPECT_EQ(VerdictText(RowOf(rows, key)), "устарело") << key;
    }
}

}  // namespace
