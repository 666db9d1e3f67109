#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DesignFile.h"
#include "ExampleD.h"
#include "ReferenceTables.h"
#include "StageTable.h"
#include "TableValueList.h"

namespace {

using nlohmann::json;

TDesign ExampleComputed(const TOverrides& extra = {})
{
    TDesign design = ExampleDesign();
    for (const auto& [section, values] : extra.BySection())
        for (const auto& [key, value] : values)
            design.Overrides.Set(section, key, value);
    ComputeAvailableStages(design, BuiltInReferenceTables());
    return design;
}

TOverrides One(TStage stage, const std::string& key, double value)
{
    TOverrides overrides;
    overrides.Set(stage, key, value);
    return overrides;
}

// Stage 3's k1 (the LV winding's cooled share) and stage 10's k1 (the tank's oil-flow factor)
// are two quantities: setting one leaves the other stage as it was.
TEST(DesignOverrides, OneStagesValueLeavesAnotherStagesKeyAlone)
{
    const TDesign example = ExampleComputed();
    EXPECT_NEAR(example.TankThermal->Result.OilToWall, 5.641, 0.0005);
    EXPECT_NEAR(example.TankThermal->Result.HvRise, 62.023, 0.0005);

    const TDesign lv = ExampleComputed(One(TStage::LvWinding, "k1", 0.8));
    EXPECT_EQ(lv.LvWinding->Input.CoolingShare, 0.8);
    EXPECT_EQ(lv.TankThermal->Input.OilFlowFactor, example.TankThermal->Input.OilFlowFactor);
    EXPECT_EQ(lv.TankThermal->Result.OilToWall, example.TankThermal->Result.OilToWall);
    EXPECT_EQ(lv.TankThermal->Result.HvRise, example.TankThermal->Result.HvRise);
    EXPECT_FALSE(FindValue(lv.TankThermal->Values, "k1")->Overridden);

    const TDesign tank = ExampleComputed(One(TStage::TankThermal, "k1", 0.8));
    EXPECT_EQ(DesignToJson(tank)["lvWinding"], DesignToJson(example)["lvWinding"]);
    EXPECT_FALSE(FindValue(tank.LvWinding->Values, "k1")->Overridden);
    EXPECT_NEAR(tank.TankThermal->Result.OilToWall, 4.513, 0.0005);
    EXPECT_NEAR(tank.TankThermal->Result.HvRise, 60.895, 0.0005);
}

// A version-1 file kept one flat set of keys: each goes to every stage whose values had that
// key then, so that the design computes as it did; a key of no stage is dropped.
TEST(DesignOverrides, Version1KeysGoToTheStagesTheyActedOn)
{
    json document = DesignToJson(ExampleComputed());
    document["version"] = 1;
    document["overrides"] = {{"k", 0.55}, {"a", 1.36},  {"beta", 2.0},  {"dn", 0.165},   {"aw1", 0.00236},
                             {"bw1", 0.008}, {"nax1", 2}, {"nrad1", 3}, {"pc", 1.30},    {"py", 1.30},
                             {"qc", 1.70},   {"qy", 1.70}, {"k1", 0.8},  {"gamma", 8900}, {"priceCu", 900},
                             {"stale", 7}};
    TDesign loaded = DesignFromJson(document);
    EXPECT_EQ(loaded.Overrides.Get(TStage::LvWinding, "k1"), 0.8);
    EXPECT_EQ(loaded.Overrides.Get(TStage::TankThermal, "k1"), 0.8);
    EXPECT_EQ(loaded.Overrides.Get(TStage::LvWinding, "gamma"), 8900);
    EXPECT_EQ(loaded.Overrides.Get(TStage::HvWinding, "gamma"), 8900);
    EXPECT_EQ(loaded.Overrides.Get(TStage::ShortCircuitLosses, "gamma"), 8900);
    EXPECT_EQ(loaded.Overrides.Get(TStage::MainDimensions, "dn"), 0.165);
    EXPECT_EQ(loaded.Overrides.Get(TStage::NoLoad, "qy"), 1.70);
    EXPECT_EQ(loaded.Overrides.Get(CostSection, "priceCu"), 900);
    EXPECT_FALSE(loaded.Overrides.Get(TStage::LvWinding, "dn"));
    for (const auto& [section, values] : loaded.Overrides.BySection())
        EXPECT_EQ(values.count("stale"), 0u);
    EXPECT_EQ(loaded.Extras, json::object());

    // Computed, it gives what version 1 gave with k1 = 0.8: both stages took it.
    ComputeAvailableStages(loaded, BuiltInReferenceTables());
    EXPECT_EQ(loaded.LvWinding->Input.CoolingShare, 0.8);
    EXPECT_NEAR(loaded.TankThermal->Result.OilToWall, 4.513, 0.0005);

    // Written again, it is a version-2 file with each stage's values under its key.
    const json again = DesignToJson(loaded);
    EXPECT_EQ(again["version"], 2);
    EXPECT_EQ(again["overrides"]["lvWinding"]["k1"], 0.8);
    EXPECT_EQ(again["overrides"]["tankThermal"]["k1"], 0.8);
    EXPECT_FALSE(again["overrides"].contains("k1"));
    EXPECT_EQ(DesignFromJson(again).Overrides, loaded.Overrides);
}

// Each stage's values under its key; a key of a stage this version does not know is kept
// with the file's unknown keys and written back.
TEST(DesignOverrides, Version2KeepsEachStagesValuesAndUnknownStages)
{
    json document = DesignToJson(ExampleComputed());
    EXPECT_EQ(document["overrides"]["mainDimensions"]["dn"], 0.165);
    EXPECT_EQ(document["overrides"]["noLoad"]["pc"], 1.30);
    document["overrides"]["tapChanger"] = {{"steps", 9}};
    document["overrides"]["tankThermal"] = {{"k1", 0.9}};
    const TDesign loaded = DesignFromJson(document);
    EXPECT_EQ(loaded.Overrides.Get(TStage::TankThermal, "k1"), 0.9);
    EXPECT_FALSE(loaded.Overrides.Get(TStage::LvWinding, "k1"));
    EXPECT_EQ(DesignToJson(loaded), document);
}

// The designer's values a stage uses: every stage's, on the worked design, in its tank's two
// variants. A key names one quantity within its stage, so that the designer's value of it
// replaces exactly that.
TEST(DesignOverrides, NoKeyNamesTwoQuantitiesInAStage)
{
    for (const TDesign& design :
         {ExampleComputed(), ExampleComputed(One(TStage::TankThermal, "cooling", 1))}) {
        const std::vector<std::pair<TStage, const std::vector<TTableValue>*>> stages = {
            {TStage::MainDimensions, &design.MainDimensions->Values},
            {TStage::LvWinding, &design.LvWinding->Values},
            {TStage::HvWinding, &design.HvWinding->Values},
            {TStage::ShortCircuitLosses, &design.ShortCircuitLosses->Values},
            {TStage::ShortCircuitVoltage, &design.ShortCircuitVoltage->Values},
            {TStage::MagneticSystem, &design.MagneticSystem->Values},
            {TStage::NoLoad, &design.NoLoad->Values},
            {TStage::WindingThermal, &design.WindingThermal->Values},
            {TStage::TankThermal, &design.TankThermal->Values}};
        for (const auto& [stage, values] : stages) {
            std::map<std::string, std::string> named;
            for (const TTableValue& value : *values) {
                const auto [at, added] = named.emplace(value.Key, value.Name);
                EXPECT_TRUE(added) << "stage " << int(stage) << ": " << value.Key << " names «" << at->second
                                   << "» and «" << value.Name << "»";
            }
        }
    }
}

// Each stage's choices with their domains, as the search walks them: every default the tables
// give lies within its domain, so that a designer may always type it back.
TEST(DesignOverrides, EveryDefaultLiesWithinItsDomain)
{
    for (const TDesign& design :
         {ExampleComputed(), ExampleComputed(One(TStage::TankThermal, "cooling", 1))}) {
        for (const TStageRow& row : StageTable()) {
            if (!row.Values)
                continue;
            const std::vector<TStageChoice> choices = StageChoices(design, row.Stage, BuiltInReferenceTables());
            EXPECT_FALSE(choices.empty()) << row.Key;
            for (const TStageChoice& choice : choices)
                EXPECT_EQ(DomainFault(choice.Domain, choice.Value.Default), "")
                    << row.Key << "." << choice.Value.Key << " = " << choice.Value.Default;
        }
    }
    const std::vector<TStageChoice> main = StageChoices(ExampleComputed(), TStage::MainDimensions, BuiltInReferenceTables());
    const auto beta = std::find_if(main.begin(), main.end(), [](const TStageChoice& c) { return c.Value.Key == "beta"; });
    ASSERT_NE(beta, main.end());
    EXPECT_EQ(beta->Domain.Min, 0.5);
    EXPECT_EQ(beta->Domain.Step, 0.1);
}

} // namespace
