#include <gtest/gtest.h>

#include <string>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "ExampleD.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "Transformer.h"
#include "TransformerHandover.h"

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

// The built-in tables give the worked example's values, the designer's overrides the rest.
TEST(DesignFlow, ExampleDThroughTheTables)
{
    TDesign design = ExampleDesign();
    ComputeMainDimensions(design, Tables());
    ASSERT_TRUE(design.MainDimensions);
    const TMainDimensionsResult& r = design.MainDimensions->Result;
    EXPECT_LT(RelativeError(r.DiameterConstant, 0.132764), 1e-5);
    EXPECT_LT(RelativeError(r.NormalisedBeta, 2.3857), 1e-5);
    EXPECT_LT(RelativeError(r.WindingHeight, 0.295499), 1e-5);
    EXPECT_LT(RelativeError(r.MeanCurrentDensity, 3.16116e6), 1e-5);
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

TEST(DesignFlow, RatingAboveTheTablesWarns)
{
    TDesign design = ExampleDesign();
    design.Rating.RatedPower = 10000;
    ComputeMainDimensions(design, Tables());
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
    ComputeMainDimensions(design, Tables());
    EXPECT_EQ(design.State(TStage::MainDimensions), TStageState::Computed);
    EXPECT_EQ(design.State(TStage::LvWinding), TStageState::OutOfDate);
    EXPECT_EQ(design.State(TStage::HvWinding), TStageState::NotComputed);

    TDesign again = design;
    const auto input = [] {
        TTransformerInput in;
        in.PhaseCount = in.LimbCount = TReal48::Round(3);
        in.RatedPower = TReal48::Round(400);
        in.ShortCircuitLoss = TReal48::Round(5500);
        in.ShortCircuitVoltage = TReal48::Round(4.5L);
        in.HighVoltage = TReal48::Round(10);
        in.LowVoltage = TReal48::Round(0.4L);
        return in;
    }();
    HandOverTransformer(again, input, CalcTransformer(input, [](std::string_view) {}));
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
    {"an impossible override", [](TDesign& d) { d.Overrides["Bc"] = 0; }, "Bс"},
    {"an unknown steel", [](TDesign& d) { d.Rating.SteelGrade = "9999"; }, "9999"},
};

TEST(DesignFlow, NotReadyChangesNothing)
{
    for (const NotReadyRow& row : NotReady) {
        TDesign design = ExampleDesign();
        row.spoil(design);
        const nlohmann::json before = DesignToJson(design);
        try {
            ComputeMainDimensions(design, Tables());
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
    ComputeMainDimensions(design, Tables());
    TRating negative = design.Rating;
    negative.RatedPower = -250;
    SetElectricalQuantities(design, negative, TConnection::Star, *design.Electrical);
    EXPECT_FALSE(design.Electrical);
    EXPECT_EQ(design.Rating.RatedPower, 250);
    EXPECT_EQ(design.State(TStage::ElectricalQuantities), TStageState::NotComputed);
    EXPECT_EQ(design.State(TStage::MainDimensions), TStageState::OutOfDate);
}

} // namespace
