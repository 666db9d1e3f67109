#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ExampleD.h"
#include "ExampleFigures.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "WindingPhase.h"
#include "WindingValues.h"

namespace {

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

const TTableValue& ValueOfKey(const std::vector<TTableValue>& values, const std::string& key)
{
    for (const TTableValue& value : values)
        if (value.Key == key)
            return value;
    throw std::runtime_error("no value " + key);
}

// The design holds every figure of these stages as the worked example prints it.
void ExpectExampleFigures(const TDesign& design, std::initializer_list<TStage> stages)
{
    for (const TExampleFigure& figure : ExampleFigures)
        if (std::find(stages.begin(), stages.end(), figure.Stage) != stages.end()) {
            EXPECT_TRUE(HoldsExampleFigure(design, figure)) << figure.Name << ": " << figure.Of(design);
        }
}

// The stage refuses, saying why, and the design stays as it was.
void ExpectRefused(TDesign& design, TStage stage, const char* says)
{
    const nlohmann::json before = DesignToJson(design);
    try {
        ComputeStage(design, stage, Tables());
        ADD_FAILURE() << says << ": computed";
    } catch (const EDesignError& error) {
        EXPECT_NE(error.Message().find(says), std::string::npos) << error.Message();
    }
    EXPECT_EQ(DesignToJson(design), before) << says;
}

// The built-in tables give the worked example's values, the designer's overrides the rest.
TEST(DesignFlow, ExampleDThroughTheTables)
{
    TDesign design = ExampleDesign();
    ComputeStage(design, TStage::MainDimensions, Tables());
    ASSERT_TRUE(design.MainDimensions);
    const TMainDimensionsResult& r = design.MainDimensions->Result;
    ExpectExampleFigures(design, {TStage::MainDimensions});
    EXPECT_FALSE(HasWarnings(r.Checks));
    EXPECT_EQ(design.MainDimensions->Sweep.size(), StandardBetas().size());

    const auto& values = design.MainDimensions->Values;
    EXPECT_EQ(ValueOfKey(values, "Uisp1").Value, 5);
    EXPECT_EQ(ValueOfKey(values, "Uisp2").Value, 35);
    EXPECT_EQ(ValueOfKey(values, "a12").Value, 0.009);
    const TTableValue& k = ValueOfKey(values, "k");
    EXPECT_TRUE(k.Overridden);
    EXPECT_EQ(k.Value, 0.55);
    EXPECT_EQ(k.Default, 0.575);
    EXPECT_EQ(k.Table, "T4");
    EXPECT_EQ(k.Confidence, TConfidence::Low);
    EXPECT_EQ(ValueOfKey(values, "dn").Default, 0.160);  // the series' nearest to d = 0.157884
    for (const TTableValue& value : values) {
        EXPECT_FALSE(value.Source.empty()) << value.Key;
        EXPECT_FALSE(value.Name.empty()) << value.Key;
        EXPECT_FALSE(value.OutsideTable) << value.Key;
    }
}

// Computed again, stage 2 takes its kept table values only while what they are made of stays:
// a designer's value or the rating makes them anew.
TEST(DesignFlow, KeptTableValuesFollowWhatTheyAreMadeOf)
{
    TDesign design = ExampleDesign();
    ComputeStage(design, TStage::MainDimensions, Tables());
    const nlohmann::json first = DesignToJson(design)["mainDimensions"];
    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_EQ(DesignToJson(design)["mainDimensions"], first);

    design.Overrides.Set(TStage::MainDimensions, "k", 0.6);
    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_EQ(ValueOfKey(design.MainDimensions->Values, "k").Value, 0.6);
    design.Overrides.Erase(TStage::MainDimensions, "k");
    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_EQ(ValueOfKey(design.MainDimensions->Values, "k").Value, 0.575);

    design.Rating.RatedPower = 10000;
    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_TRUE(ValueOfKey(design.MainDimensions->Values, "a12").OutsideTable);
}

// The winding stages, computed again after a change, end as the same design computed afresh:
// their kept table values are taken again only while all they are made of stays, whether the
// change is the rating, a designer's value of an earlier stage or of their own.
TEST(DesignFlow, KeptWindingValuesFollowWhatTheyAreMadeOf)
{
    using TChange = std::function<void(TDesign&)>;
    const std::pair<const char*, TChange> changes[] = {
        {"nothing", [](TDesign&) {}},
        {"dн", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "dn", 0.17); }},
        {"Bс", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "Bc", 1.5); }},
        {"a01", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "a01", 0.006); }},
        {"a12", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "a12", 0.012); }},
        {"a22", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "a22", 0.012); }},
        {"nсл1", [](TDesign& d) { d.Overrides.Set(TStage::LvWinding, "nsl1", 1); }},
        {"2δ of the LV", [](TDesign& d) { d.Overrides.Set(TStage::LvWinding, "ins1", 0.0005); }},
        {"the HV type", [](TDesign& d) { d.Overrides.Set(TStage::HvWinding, "type2", 1); }},
        {"the metal", [](TDesign& d) { d.Rating.Metal = TMetal::Aluminium; }},
        {"f", [](TDesign& d) { d.Rating.Frequency = 60; }},
    };
    const auto windings = [](TDesign& design) {
        try {
            for (TStage stage : {TStage::MainDimensions, TStage::LvWinding, TStage::HvWinding})
                ComputeStage(design, stage, Tables());
        } catch (const EDesignError& error) {
            return nlohmann::json(error.Message());
        }
        const nlohmann::json file = DesignToJson(design);
        return nlohmann::json{file["lvWinding"], file["hvWinding"]};
    };
    for (const auto& [what, change] : changes) {
        TDesign kept = ExampleDesign();
        windings(kept);
        change(kept);
        TDesign fresh = ExampleDesign();
        change(fresh);
        const nlohmann::json expected = windings(fresh);
        EXPECT_TRUE(expected.is_array()) << what << ": " << expected;
        EXPECT_EQ(windings(kept), expected) << what;
    }
}

TEST(DesignFlow, RatingAboveTheTablesWarns)
{
    TDesign design = ExampleDesign();
    design.Rating.RatedPower = 10000;
    ComputeStage(design, TStage::MainDimensions, Tables());
    const TTableValue& a12 = ValueOfKey(design.MainDimensions->Values, "a12");
    EXPECT_TRUE(a12.OutsideTable);
    EXPECT_EQ(a12.Confidence, TConfidence::Low);
    bool warned = false;
    for (const TCheck& check : design.MainDimensions->Result.Checks)
        warned = warned || (check.Key == "a12" && check.Level == TCheckLevel::Warning);
    EXPECT_TRUE(warned);
}

TEST(DesignFlow, ComputingAStageMarksTheLaterOnesOutOfDate)
{
    TDesign design = ExampleDesign();
    design.States[2] = TStageState::Computed;  // as a later stage will
    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_EQ(design.State(TStage::MainDimensions), TStageState::Computed);
    EXPECT_EQ(design.State(TStage::LvWinding), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::HvWinding), TStageState::NotComputed);

    TDesign again = design;
    HandOverStarRating(again, 400, 5500, 10, 0.4);
    EXPECT_EQ(again.State(TStage::ElectricalQuantities), TStageState::Computed);
    EXPECT_EQ(again.State(TStage::MainDimensions), TStageState::OutOfDate);
    EXPECT_EQ(again.Rating.RatedPower, 400);
    EXPECT_EQ(again.Rating.NoLoadLoss, 740);  // asked for by a later stage, kept
}

// One connection in the first stage, two in the design: the designer's pair stands until the
// first stage's connection changes.
TEST(DesignFlow, WindingConnectionsFollowTheFirstStage)
{
    TDesign design = ExampleDesign();
    design.Rating.ConnectionLV = TConnection::Zigzag;
    const TElectricalQuantities e = *design.Electrical;
    SetElectricalQuantities(design, design.Rating, TConnection::Star, e);
    EXPECT_EQ(design.Rating.ConnectionHV, TConnection::Star);
    EXPECT_EQ(design.Rating.ConnectionLV, TConnection::Zigzag);
    SetElectricalQuantities(design, design.Rating, TConnection::Delta, e);
    EXPECT_EQ(design.Rating.ConnectionHV, TConnection::Delta);
    EXPECT_EQ(design.Rating.ConnectionLV, TConnection::Delta);
}

TEST(DesignFlow, HandOverConvertsToVolts)
{
    const TDesign design = ExampleDesign();
    EXPECT_LT(RelativeError(design.Electrical->PhaseVoltageLV, 230.940), 1e-5);
    EXPECT_LT(RelativeError(design.Electrical->PhaseVoltageHV, 5773.50), 1e-5);
    EXPECT_LT(RelativeError(design.Electrical->PhaseCurrentLV, 360.844), 1e-5);
    EXPECT_LT(RelativeError(design.Electrical->ReactiveScVoltage, 4.24966), 1e-5);
    // The figures as typed and shown, not the 6-byte reals' binary neighbours.
    EXPECT_EQ(design.Rating.LowVoltage, 0.4);
    EXPECT_EQ(design.Electrical->ActiveScVoltage, 1.48);
    EXPECT_EQ(design.Electrical->PhaseVoltageHV, 5773.502691896);
}

struct NotReadyRow {
    const char* name;
    void (*spoil)(TDesign&);
    const char* message;  // part of it
};

const NotReadyRow NotReady[] = {
    {"no first stage", [](TDesign& d) { d = TDesign(); }, "Сначала рассчитайте электрические величины"},
    {"an autotransformer", [](TDesign& d) { SetAutoTransformer(d); }, "автотрансформатор"},
    {"phase values not computed",
     [](TDesign& d) {
         TElectricalQuantities e = *d.Electrical;
         e.PhaseVoltageLV = e.PhaseVoltageHV = e.PhaseCurrentLV = e.PhaseCurrentHV = 0;
         SetElectricalQuantities(d, d.Rating, d.FirstStageConnection, e);
     },
     "число фаз"},
    {"an impossible override", [](TDesign& d) { d.Overrides.Set(TStage::MainDimensions, "Bc", 0); }, "Bс"},
    {"an unknown steel", [](TDesign& d) { d.Rating.SteelGrade = "9999"; }, "9999"},
};

TEST(DesignFlow, NotReadyChangesNothing)
{
    for (const NotReadyRow& row : NotReady) {
        TDesign design = ExampleDesign();
        row.spoil(design);
        const nlohmann::json before = DesignToJson(design);
        try {
            ComputeStage(design, TStage::MainDimensions, Tables());
            ADD_FAILURE() << row.name << ": computed";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find(row.message), std::string::npos) << row.name << ": " << error.Message();
        }
        EXPECT_EQ(DesignToJson(design), before) << row.name;
    }
}

TEST(DesignFlow, ImpossibleFirstStageRatingIsNotKept)
{
    TDesign design = ExampleDesign();
    ComputeStage(design, TStage::MainDimensions, Tables());
    TRating negative = design.Rating;
    negative.RatedPower = -250;
    SetElectricalQuantities(design, negative, TConnection::Star, *design.Electrical);
    EXPECT_FALSE(design.Electrical);
    EXPECT_EQ(design.Rating.RatedPower, 250);
    EXPECT_EQ(design.State(TStage::ElectricalQuantities), TStageState::NotComputed);
    EXPECT_EQ(design.State(TStage::MainDimensions), TStageState::OutOfDate);
}

// The worked example through both windings, from the tables with the designer's conductor.
TEST(DesignFlow, ExampleDWindingsThroughTheTables)
{
    TDesign design = ExampleDesign();
    EXPECT_EQ(ComputeAvailableStages(design, Tables()).Last, TStage::TankThermal);
    const TLvWindingStage& lv = *design.LvWinding;
    EXPECT_EQ(lv.Result.Turns, 34);
    EXPECT_EQ(lv.Input.Layers, 2);
    EXPECT_EQ(lv.Input.Conductor.CornerRadius, 0.0008);  // T14's rule for a = 2.36 mm
    EXPECT_LT(RelativeError(lv.Result.Height, 0.3042), 1e-5);
    EXPECT_LT(RelativeError(lv.Result.MetalMass, 61.1211), 1e-5);
    EXPECT_EQ(ValueOfKey(lv.Values, "a11").Value, 0.005);
    EXPECT_EQ(ValueOfKey(lv.Values, "ins1").Value, 0.00045);
    const TTableValue& a = ValueOfKey(lv.Values, "aw1");
    EXPECT_TRUE(a.Overridden);
    EXPECT_EQ(a.Default, lv.Candidates.front().Conductor.Thickness);
    EXPECT_FALSE(lv.Candidates.empty());

    const THvWindingStage& hv = *design.HvWinding;
    EXPECT_EQ(hv.Result.NominalTurns, 850);
    EXPECT_EQ(hv.Result.Turns, 894);
    EXPECT_EQ(hv.Result.Conductor.Diameter, 0.0025);  // the first candidate
    EXPECT_EQ(hv.Result.Layers, 9);
    EXPECT_EQ(hv.Result.InterlayerSheets, 3);
    EXPECT_LT(RelativeError(hv.Result.LimbPitch, 0.31088), 1e-5);
    EXPECT_LT(RelativeError(hv.Result.NominalMetalMass, 93.7261), 1e-5);
    EXPECT_FALSE(HasWarnings(hv.Result.Checks));
    for (const auto* values : {&lv.Values, &hv.Values})
        for (const TTableValue& value : *values) {
            EXPECT_FALSE(value.Source.empty()) << value.Key;
            EXPECT_FALSE(value.OutsideTable) << value.Key;
        }

    // The rounding setting reaches the taps.
    design.Overrides.Set(TStage::HvWinding, "tapNearest", 1);
    ComputeStage(design, TStage::HvWinding, Tables());
    EXPECT_EQ(design.HvWinding->Result.TapStepTurns, 21);
}

TEST(DesignFlow, EachWindingNeedsTheStageBeforeUpToDate)
{
    TDesign design = ExampleDesign();
    const auto refused = [&design](TStage stage, const char* says) { ExpectRefused(design, stage, says); };
    refused(TStage::LvWinding, "Сначала рассчитайте основные размеры");
    ComputeStage(design, TStage::MainDimensions, Tables());
    refused(TStage::HvWinding, "Сначала рассчитайте обмотку НН");
    ComputeStage(design, TStage::LvWinding, Tables());
    ComputeStage(design, TStage::HvWinding, Tables());

    // Stage 2 again: both windings out of date, and neither computes until stage 2 is.
    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_EQ(design.State(TStage::LvWinding), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::HvWinding), TStageState::OutOfDate);
    refused(TStage::HvWinding, "Рассчитайте заново обмотку НН");
    ComputeStage(design, TStage::LvWinding, Tables());
    EXPECT_EQ(design.State(TStage::HvWinding), TStageState::OutOfDate);
    SetElectricalQuantities(design, design.Rating, design.FirstStageConnection, *design.Electrical);
    refused(TStage::LvWinding, "Рассчитайте заново основные размеры");
}

// The worked example's losses and short circuit from the tables; its LV winding is the one too
// hot after 4 s, and a designer's tank-loss factor and network reach the stages.
TEST(DesignFlow, ExampleDShortCircuitThroughTheTables)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    const TShortCircuitLossesStage& losses = *design.ShortCircuitLosses;
    ExpectExampleFigures(design, {TStage::ShortCircuitLosses, TStage::ShortCircuitVoltage, TStage::MagneticSystem,
                                  TStage::NoLoad});
    EXPECT_FALSE(HasWarnings(losses.Result.Checks));
    EXPECT_EQ(ValueOfKey(losses.Values, "kb").Table, "T19");
    EXPECT_EQ(ValueOfKey(losses.Values, "lotv1").Value, 7.5);
    const TShortCircuitVoltageStage sc = *design.ShortCircuitVoltage;  // a copy: computed again below
    for (const TCheck& check : sc.Result.Checks)
        EXPECT_EQ(check.Level, check.Key == "thetaK1" ? TCheckLevel::Failed : TCheckLevel::Passed) << check.Key;
    for (const auto* values : {&losses.Values, &sc.Values})
        for (const TTableValue& value : *values) {
            EXPECT_FALSE(value.Source.empty()) << value.Key;
            EXPECT_FALSE(value.OutsideTable) << value.Key;
        }

    // An HV winding in delta has the longer leads; the designer's kб and Sк stand.
    design.Rating.ConnectionHV = TConnection::Delta;
    design.Overrides.Set(TStage::ShortCircuitLosses, "kb", 0.0175);
    design.Overrides.Set(TStage::ShortCircuitVoltage, "Sk", 50);
    ComputeStage(design, TStage::ShortCircuitLosses, Tables());
    EXPECT_EQ(ValueOfKey(design.ShortCircuitLosses->Values, "lotv2").Value, 14);
    EXPECT_DOUBLE_EQ(design.ShortCircuitLosses->Result.TankLoss, 43.75);
    ComputeStage(design, TStage::ShortCircuitVoltage, Tables());
    EXPECT_EQ(design.ShortCircuitVoltage->Input.NetworkPower, 50000);
    EXPECT_LT(design.ShortCircuitVoltage->Result.Lv.SteadyCurrent, sc.Result.Lv.SteadyCurrent);
}

TEST(DesignFlow, ShortCircuitStagesNeedTheStageBeforeUpToDate)
{
    TDesign design = ExampleDesign();
    const auto refused = [&design](TStage stage, const char* says) { ExpectRefused(design, stage, says); };
    ComputeStage(design, TStage::MainDimensions, Tables());
    ComputeStage(design, TStage::LvWinding, Tables());
    refused(TStage::ShortCircuitLosses, "Сначала рассчитайте обмотку ВН");
    ComputeStage(design, TStage::HvWinding, Tables());
    refused(TStage::ShortCircuitVoltage, "Сначала рассчитайте потери короткого замыкания");
    ComputeStage(design, TStage::ShortCircuitLosses, Tables());
    ComputeStage(design, TStage::ShortCircuitVoltage, Tables());

    // The HV winding again: both later stages out of date, and stage 6 waits for stage 5.
    ComputeStage(design, TStage::HvWinding, Tables());
    EXPECT_EQ(design.State(TStage::ShortCircuitLosses), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::ShortCircuitVoltage), TStageState::OutOfDate);
    refused(TStage::ShortCircuitVoltage, "Рассчитайте заново потери короткого замыкания");
    ComputeStage(design, TStage::ShortCircuitLosses, Tables());
    EXPECT_EQ(design.State(TStage::ShortCircuitVoltage), TStageState::OutOfDate);

    // A designer's value outside its domain ends the stage and changes nothing.
    design.Overrides.Set(TStage::ShortCircuitVoltage, "tk", 0);
    refused(TStage::ShortCircuitVoltage, "tк (tk): ожидается число больше 0 и не больше 60 с.");
    design.Overrides.Set(TStage::ShortCircuitVoltage, "tk", 4);
    design.Overrides.Set(TStage::ShortCircuitLosses, "kb", -1);
    refused(TStage::ShortCircuitLosses, "kб (kb): ожидается число от 0 до 1E9.");
}

// The worked example's core and no-load losses from the tables, with the specific data it assumes.
TEST(DesignFlow, ExampleDCoreThroughTheTables)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    const TMagneticSystemStage& core = *design.MagneticSystem;
    EXPECT_EQ(ValueOfKey(core.Values, "steps").Value, 6);
    EXPECT_EQ(ValueOfKey(core.Values, "grid").Value, 0.005);
    EXPECT_EQ(ValueOfKey(core.Values, "kkr0").Value, 0.9228);
    EXPECT_EQ(ValueOfKey(core.Values, "gammaSt").Confidence, TConfidence::Low);
    EXPECT_EQ(core.Input.LimbInductionRange.Max, 1.65);  // T6 for 250 kVA
    EXPECT_FALSE(HasWarnings(core.Result.Checks));

    const TNoLoadStage& noLoad = *design.NoLoad;
    EXPECT_FALSE(HasWarnings(noLoad.Result.Checks));
    EXPECT_EQ(ValueOfKey(noLoad.Values, "pzk").Value, 300);   // the oblique joint's row
    EXPECT_EQ(ValueOfKey(noLoad.Values, "kpu").Value, 8.58);  // T23
    EXPECT_EQ(ValueOfKey(noLoad.Values, "kpsh").Value, 1.01); // T23 up to 250 kVA
    EXPECT_EQ(ValueOfKey(noLoad.Values, "cosphi").Value, 0.8);
    EXPECT_EQ(ValueOfKey(noLoad.Values, "dPx").Value, 0.075);
    for (const auto* values : {&core.Values, &noLoad.Values})
        for (const TTableValue& value : *values)
            EXPECT_FALSE(value.Source.empty()) << value.Key;
    EXPECT_EQ(noLoad.Chart.Range.Min, 1.55);
    EXPECT_LT(RelativeError(noLoad.Chart.Design.Loss, noLoad.Result.Loss), 1e-12);
}

// The designer's specific loss of the limb steel: Px grows by the limb's and the corners'
// share of it, and the value stays the designer's through a save and a load.
TEST(DesignFlow, EditedSteelValueChangesPxAndIsKept)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    const double before = design.NoLoad->Result.Loss;
    design.Overrides.Set(TStage::NoLoad, "pc", 1.40);
    ComputeStage(design, TStage::NoLoad, Tables());
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    const TNoLoadCoefficients k;  // the example's, T23's for 250 kVA
    const double expected = before + k.Cutting * k.Burrs * 0.10 * (core.LimbMass + k.Corners * core.CornerMass / 2) *
                                         k.YokeShape * k.Pressing * k.Restacking;
    EXPECT_LT(RelativeError(design.NoLoad->Result.Loss, expected), 1e-12);
    EXPECT_TRUE(ValueOfKey(design.NoLoad->Values, "pc").Overridden);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "velkor-edited-steel.json";
    SaveDesign(file, design);
    TDesign loaded = LoadDesign(file);
    std::filesystem::remove(file);
    EXPECT_EQ(loaded.Overrides.Get(TStage::NoLoad, "pc").value(), 1.40);
    EXPECT_EQ(loaded.NoLoad->Result.Loss, design.NoLoad->Result.Loss);
    ComputeStage(loaded, TStage::NoLoad, Tables());
    EXPECT_EQ(loaded.NoLoad->Result.Loss, design.NoLoad->Result.Loss);
    EXPECT_EQ(ValueOfKey(loaded.NoLoad->Values, "pc").Value, 1.40);
}

TEST(DesignFlow, CoreStagesNeedTheStageBeforeUpToDate)
{
    TDesign design = ExampleDesign();
    const auto refused = [&design](TStage stage, const char* says) { ExpectRefused(design, stage, says); };
    ComputeStage(design, TStage::MainDimensions, Tables());
    ComputeStage(design, TStage::LvWinding, Tables());
    ComputeStage(design, TStage::HvWinding, Tables());
    ComputeStage(design, TStage::ShortCircuitLosses, Tables());
    refused(TStage::MagneticSystem, "Сначала рассчитайте напряжение короткого замыкания");
    ComputeStage(design, TStage::ShortCircuitVoltage, Tables());
    refused(TStage::NoLoad, "Сначала рассчитайте магнитную систему");
    ComputeStage(design, TStage::MagneticSystem, Tables());
    ComputeStage(design, TStage::NoLoad, Tables());

    // The windings again: the core and its losses out of date, and stage 8 waits for stage 7.
    ComputeStage(design, TStage::ShortCircuitVoltage, Tables());
    EXPECT_EQ(design.State(TStage::MagneticSystem), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::NoLoad), TStageState::OutOfDate);
    refused(TStage::NoLoad, "Рассчитайте заново магнитную систему");
    ComputeStage(design, TStage::MagneticSystem, Tables());
    EXPECT_EQ(design.State(TStage::NoLoad), TStageState::OutOfDate);

    // A designer's impossible value or a missing guarantee ends the stage and changes nothing.
    for (const double steps : {0.0, 2.5, 13.0}) {
        design.Overrides.Set(TStage::MagneticSystem, "steps", steps);
        refused(TStage::MagneticSystem, "nст (steps): ожидается целое число от 1 до 12.");
    }
    design.Overrides.Erase(TStage::MagneticSystem, "steps");
    design.Overrides.Set(TStage::NoLoad, "cosphi", 1.5);
    refused(TStage::NoLoad, "cos φ");
    design.Overrides.Erase(TStage::NoLoad, "cosphi");
    design.Rating.NoLoadLoss = 0;
    refused(TStage::NoLoad, "заданные потери холостого хода Pх");
}

// The worked example's winding and tank rises from the tables: its two rows of round 30 mm tubes
// are the automatic choice. Three LV conductors side by side are warned about; nothing else is.
TEST(DesignFlow, ExampleDThermalThroughTheTables)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    const TWindingThermalStage& windings = *design.WindingThermal;
    ExpectExampleFigures(design, {TStage::WindingThermal, TStage::TankThermal});
    EXPECT_EQ(windings.Input.Hv.CoilLayers, 6);
    EXPECT_EQ(windings.Input.Lv.Insulation, 0.000225);
    EXPECT_EQ(ValueOfKey(windings.Values, "lambda").Confidence, TConfidence::High);
    for (const TCheck& check : windings.Result.Checks)
        EXPECT_EQ(check.Level, check.Key == "nrad" ? TCheckLevel::Warning : TCheckLevel::Passed) << check.Message();

    const TTankThermalStage& tank = *design.TankThermal;
    EXPECT_EQ(tank.Result.Rows, 2);
    EXPECT_EQ(tank.Result.TubesPerRow, 48);
    EXPECT_FALSE(HasWarnings(tank.Result.Checks));
    EXPECT_EQ(ValueOfKey(tank.Values, "s1").Table, "T26");
    EXPECT_EQ(ValueOfKey(tank.Values, "Hyk").Recommended.Min, 0.16);
    EXPECT_EQ(ValueOfKey(tank.Values, "kf2").Confidence, TConfidence::Low);
    EXPECT_EQ(ValueOfKey(tank.Values, "Pm").Confidence, TConfidence::Low);  // the 30 mm tube, recalled
    EXPECT_EQ(ValueOfKey(tank.Values, "kfr").Confidence, TConfidence::Medium);  // the project's radiator
    EXPECT_EQ(ValueOfKey(tank.Values, "thetaTop").Confidence, TConfidence::High);
    // A choice's own note, not its whole table's, names where it comes from.
    EXPECT_NE(ValueOfKey(tank.Values, "rows").Source.find("Пк ≥ Пк′"), std::string::npos);
    EXPECT_EQ(ValueOfKey(tank.Values, "rows").Source.find("30 мм"), std::string::npos);
    for (const auto* values : {&windings.Values, &tank.Values})
        for (const TTableValue& value : *values) {
            EXPECT_FALSE(value.Source.empty()) << value.Key;
            EXPECT_FALSE(value.OutsideTable) << value.Key;
        }
}

// The designer's choices of the tank: each recomputes the stage as the same choice given to
// the stage function does, and an impossible one changes nothing.
TEST(DesignFlow, TankChoicesRecomputeTheTank)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    const TTankThermalInput before = design.TankThermal->Input;
    const struct {
        const char* name;
        const char* key;
        double value;
        std::function<void(TTankThermalInput&)> same;
    } rows[] = {
        {"three rows", "rows", 3, [](auto& in) { in.Rows = 3; }},
        {"30 tubes per row", "tubes", 30, [](auto& in) { in.TubesPerRow = 30; }},
        {"a taller tank", "Hyk", 0.45, [](auto& in) { in.YokeToCover = 0.45; }},
        {"radiators", "cooling", 1, [](auto& in) { in.Cooling = TTankCooling::Radiators; }},
        {"51 mm tubes", "tube", 1, [](auto& in) { in.Tube = {0.051, 0.16, 0.070, 0.075, 0.150, 0.050, 0.1, 0.1}; }},
    };
    for (const auto& row : rows) {
        TDesign changed = design;
        changed.Overrides.Set(TStage::TankThermal, row.key, row.value);
        ComputeStage(changed, TStage::TankThermal, Tables());
        TTankThermalInput in = before;
        row.same(in);
        const TTankThermalResult expected = CalcTankThermal(in);
        EXPECT_EQ(changed.TankThermal->Result.Rows, expected.Rows) << row.name;
        EXPECT_EQ(changed.TankThermal->Result.Radiators, expected.Radiators) << row.name;
        EXPECT_EQ(changed.TankThermal->Result.TopOilRise, expected.TopOilRise) << row.name;
        EXPECT_NE(changed.TankThermal->Result.TopOilRise, design.TankThermal->Result.TopOilRise) << row.name;
    }
    const auto refused = [&design](const char* key, double value, const char* says) {
        TDesign changed = design;
        changed.Overrides.Set(TStage::TankThermal, key, value);
        ExpectRefused(changed, TStage::TankThermal, says);
    };
    refused("rows", 5, "число рядов труб");
    refused("rows", 1.5, "nр (rows): ожидается целое число от -1 до 100");
    refused("tube", 4, "тип труб");
    refused("cooling", 2, "охлаждение (cooling): ожидается одно из: 0, 1");
    refused("tubes", 49, "число труб в ряду");
    // A file whose stage 2 lost its test voltage: the tank says what it lacks.
    TDesign lacking = design;
    std::erase_if(lacking.MainDimensions->Values, [](const TTableValue& v) { return v.Key == "Uisp2"; });
    ExpectRefused(lacking, TStage::TankThermal, "Нет значения Uisp2");
}

// Each thermal stage waits for the one before, and an earlier stage computed again puts both
// out of date.
TEST(DesignFlow, ThermalStagesNeedTheStageBeforeUpToDate)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    ComputeStage(design, TStage::NoLoad, Tables());
    EXPECT_EQ(design.State(TStage::WindingThermal), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::TankThermal), TStageState::OutOfDate);
    ExpectRefused(design, TStage::TankThermal, "Рассчитайте заново тепловой расчет обмоток");
    ComputeStage(design, TStage::WindingThermal, Tables());
    EXPECT_EQ(design.State(TStage::WindingThermal), TStageState::Computed);
    EXPECT_EQ(design.State(TStage::TankThermal), TStageState::OutOfDate);
    ComputeStage(design, TStage::TankThermal, Tables());
    EXPECT_EQ(design.State(TStage::TankThermal), TStageState::Computed);

    ComputeStage(design, TStage::MainDimensions, Tables());
    EXPECT_EQ(design.State(TStage::WindingThermal), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::TankThermal), TStageState::OutOfDate);
    ExpectRefused(design, TStage::WindingThermal, "Рассчитайте заново обмотку НН");

    TDesign fresh = ExampleDesign();
    ExpectRefused(fresh, TStage::WindingThermal, "Сначала рассчитайте основные размеры");
    fresh.Rating.NoLoadLoss = 0;  // no guarantees: the stages stop before the no-load losses
    EXPECT_EQ(ComputeAvailableStages(fresh, Tables()).Last, TStage::MagneticSystem);
    EXPECT_FALSE(fresh.TankThermal);
}

// 25 kVA leaves too little height a turn for any rectangular wire in one or two layers: the LV
// winding is of round wire by default, the HV of enamelled wire below the paper-insulated
// sizes. A designer who insists on rectangular wire is told why none fits, and nothing changes.
TEST(DesignFlow, NoRectangularConductorFitsTheSmallestUnit)
{
    TDesign design;
    HandOverStarRating(design, 25, 600, 10, 0.4);
    ComputeAvailableStages(design, Tables());
    EXPECT_EQ(design.LvWinding->Result.Kind, TWindingKind::RoundLayer);
    EXPECT_EQ(design.HvWinding->Result.Kind, TWindingKind::RoundLayer);
    EXPECT_TRUE(design.HvWinding->Result.Enamelled);
    EXPECT_LT(design.HvWinding->Result.Conductor.Diameter, 0.00118);

    design.Overrides.Set(TStage::LvWinding, "type1", 0);
    const nlohmann::json before = DesignToJson(design);
    try {
        ComputeStage(design, TStage::LvWinding, Tables());
        ADD_FAILURE() << "computed";
    } catch (const EDesignError& error) {
        EXPECT_NE(error.Message().find("Ни один прямоугольный провод таблицы T14 не подходит"), std::string::npos)
            << error.Message();
        EXPECT_NE(error.Message().find("при изоляции 2δ = 0.45 мм"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("Измените число слоев"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(DesignToJson(design), before);
    design.Overrides.Set(TStage::LvWinding, "aw1", 0.0045);
    design.Overrides.Set(TStage::LvWinding, "bw1", 0.006);
    design.Overrides.Set(TStage::LvWinding, "nax1", 1);
    design.Overrides.Set(TStage::LvWinding, "nrad1", 1);
    ComputeAvailableStages(design, Tables());
    EXPECT_TRUE(HasWarnings(design.LvWinding->Result.Checks));  // far from the turn height
}

// 63 kVA in the one layer of the table has no conductor; two layers have, and are the default.
TEST(DesignFlow, LayersDefaultToWhereAConductorFits)
{
    TDesign design;
    HandOverStarRating(design, 63, 1280, 10, 0.4);
    ComputeStage(design, TStage::MainDimensions, Tables());
    const TTableValue layers = ValueOfKey(LvWindingValues(design, Tables()), "nsl1");
    EXPECT_EQ(layers.Value, 2);
    EXPECT_NE(layers.Source.find("в один слой ни один провод"), std::string::npos) << layers.Source;
    // The designer's count stands, and fails, where the designer keeps the rectangular wire too.
    design.Overrides.Set(TStage::LvWinding, "nsl1", 1);
    design.Overrides.Set(TStage::LvWinding, "type1", 0);
    EXPECT_THROW(ComputeStage(design, TStage::LvWinding, Tables()), EDesignError);
}

struct PhaseRow {
    const char* name;
    TConnection hv, lv;
    double lvVoltage, lvCurrent, ratio;  // Uф1 V, Iф1 A, Uф2/Uф1
};

// 250 kVA, 10/0.4 kV: each winding by its own connection, whatever the first stage's.
const PhaseRow Phases[] = {
    {"Y/Y: 230.94 V, 360.84 A, ratio 25", TConnection::Star, TConnection::Star, 230.940108, 360.843918, 25},
    {"Y/Д: 400 V, 208.33 A, ratio 25/√3", TConnection::Star, TConnection::Delta, 400, 208.333333, 14.4337567},
    {"Д/Y: 230.94 V, ratio 25·√3", TConnection::Delta, TConnection::Star, 230.940108, 360.843918, 43.3012702},
    {"Д/Д: ratio 25", TConnection::Delta, TConnection::Delta, 400, 208.333333, 25},
    {"Y/Z as Y/Y", TConnection::Star, TConnection::Zigzag, 230.940108, 360.843918, 25},
};

TEST(DesignFlow, WindingPhaseQuantitiesByTheirOwnConnection)
{
    for (const PhaseRow& row : Phases) {
        TRating rating = ExampleDesign().Rating;
        rating.ConnectionHV = row.hv;
        rating.ConnectionLV = row.lv;
        EXPECT_LT(RelativeError(LvPhaseOf(rating).Voltage, row.lvVoltage), 1e-8) << row.name;
        EXPECT_LT(RelativeError(LvPhaseOf(rating).Current, row.lvCurrent), 1e-8) << row.name;
        EXPECT_LT(RelativeError(PhaseVoltageRatio(rating), row.ratio), 1e-8) << row.name;
    }
    TRating equal = ExampleDesign().Rating;
    equal.HighVoltage = 6.3;
    EXPECT_EQ(PhaseVoltageRatio(equal), 6.3 / 0.4);  // the line voltages' own ratio
}

} // namespace

// A stage that cannot be computed for the design ends the flow there: the stages before it stay
// computed, it says why and what to change, and the later ones stay as they were.
TEST(DesignFlow, StageThatCannotBeComputedKeepsTheStagesBefore)
{
    TDesign fresh = ExampleDesign();
    fresh.Overrides.Set(TStage::HvWinding, "nsl2in", 1000);
    const TComputedStages computed = ComputeAvailableStages(fresh, Tables());
    EXPECT_EQ(computed.Last, TStage::LvWinding);
    EXPECT_EQ(computed.Failed, TStage::HvWinding);
    EXPECT_NE(computed.Reason.find("задайте не больше"), std::string::npos) << computed.Reason;
    EXPECT_EQ(fresh.State(TStage::MainDimensions), TStageState::Computed);
    EXPECT_EQ(fresh.State(TStage::LvWinding), TStageState::Computed);
    for (int later = int(TStage::HvWinding); later <= StageCount; ++later)
        EXPECT_EQ(fresh.State(TStage(later)), TStageState::NotComputed) << later;
    EXPECT_FALSE(fresh.HvWinding);

    // Computed before, the stage keeps its record, out of date behind the stages computed again.
    TDesign example = ExampleDesign();
    ComputeAvailableStages(example, Tables());
    const nlohmann::json hvBefore = DesignToJson(example)["hvWinding"];
    example.Overrides.Set(TStage::HvWinding, "nsl2in", 1000);
    EXPECT_EQ(ComputeAvailableStages(example, Tables()).Failed, TStage::HvWinding);
    EXPECT_EQ(example.State(TStage::LvWinding), TStageState::Computed);
    EXPECT_EQ(example.State(TStage::HvWinding), TStageState::OutOfDate);
    EXPECT_EQ(example.State(TStage::TankThermal), TStageState::OutOfDate);
    EXPECT_EQ(DesignToJson(example)["hvWinding"], hvBefore);

    // A design not ready for the second stage is refused, and nothing changes.
    TDesign empty;
    EXPECT_THROW(ComputeAvailableStages(empty, Tables()), EDesignError);
}
