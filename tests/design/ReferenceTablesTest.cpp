#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DesignErrors.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "TableLookup.h"

namespace {

double FieldAt(std::string_view table, const TRowKeys& keys, std::string_view field, bool* outside = nullptr)
{
    const TTableRow row = LookUpRow(BuiltInReferenceTables(), table, keys);
    if (outside)
        *outside = row.Outside;
    return TableEntryOf(RowField(row, field)).Default;
}

struct RangeRow {
    const char* name;
    double ratedPower;
    double l02;  // T2 at Uисп2 = 35 kV
    bool outside;
};

// A row covers everything above the previous row's bound up to and including its own.
const RangeRow PowerRows[] = {
    {"first row starts at zero: 10 kVA", 10, 0.020, false},
    {"upper bound of the first row: 100 kVA", 100, 0.020, false},
    {"just above it, in the gap to 160: 100.5 kVA", 100.5, 0.030, false},
    {"inside: 250 kVA", 250, 0.030, false},
    {"upper bound: 630 kVA", 630, 0.030, false},
    {"last row's bound: 6300 kVA", 6300, 0.050, false},
    {"above the table: 10000 kVA", 10000, 0.050, true},
};

TEST(ReferenceTables, RowRangeRule)
{
    for (const RangeRow& row : PowerRows) {
        bool outside = false;
        const double l02 = FieldAt("T2", {{{"TestVoltageHV", 35}, {"RatedPower", row.ratedPower}}, {}}, "l02", &outside);
        EXPECT_EQ(l02, row.l02) << row.name;
        EXPECT_EQ(outside, row.outside) << row.name;
    }
}

struct ClassRow {
    const char* name;
    double lineVoltage;
    double ratedClass;
    double voltageClass;
};

const ClassRow Classes[] = {
    {"0.4 kV falls in ≤ 1", 0.4, 0, 1},
    {"10 kV is its class", 10, 0, 10},
    {"6.3 kV is above 6: class 10", 6.3, 0, 10},
    {"the rating's class wins: 6.3 kV of class 6", 6.3, 6, 6},
    {"35 kV, the last class", 35, 0, 35},
    {"110 kV is above the table: itself", 110, 0, 110},
};

TEST(ReferenceTables, VoltageClassOfALineVoltage)
{
    for (const ClassRow& row : Classes)
        EXPECT_EQ(VoltageClassOf(row.lineVoltage, row.ratedClass, BuiltInReferenceTables()), row.voltageClass)
            << row.name;
}

// Cases by name, nested ranges below them, and fields that stand above the row.
TEST(ReferenceTables, CasesAndNestedRows)
{
    const TRowKeys copper10{{{"RatedPower", 250}, {"VoltageClassHV", 10}}, {{"Metal", "Copper"}}};
    const TRowKeys aluminium35{{{"RatedPower", 250}, {"VoltageClassHV", 35}}, {{"Metal", "Aluminium"}}};
    const TRowKeys copperLarge35{{{"RatedPower", 2500}, {"VoltageClassHV", 35}}, {{"Metal", "Copper"}}};
    EXPECT_EQ(FieldAt("T4", copper10, "k"), 0.575);
    EXPECT_EQ(FieldAt("T4", aluminium35, "k"), 0.81);
    EXPECT_EQ(FieldAt("T5", copperLarge35, "beta"), 1.75);
    EXPECT_EQ(FieldAt("T12", aluminium35, "limit"), 2.7e6);

    const TTableEntry beta = TableEntryOf(RowField(LookUpRow(BuiltInReferenceTables(), "T5", copper10), "beta"));
    EXPECT_EQ(beta.Recommended.Min, 1.8);
    EXPECT_EQ(beta.Recommended.Max, 2.4);
}

struct ShortCircuitRow {
    const char* name;
    const char* table;
    double ratedPower;
    const char* metal;
    const char* connection;
    const char* field;
    double expected;
};

// The short-circuit stages' tables by metal, by each winding's connection and by power.
const ShortCircuitRow ShortCircuitRows[] = {
    {"T17 Cu rectangular", "T17", 250, "Copper", "Star", "Rectangular", 0.095e8},
    {"T17 Al round", "T17", 250, "Aluminium", "Star", "Round", 0.017e8},
    {"T18 star: 7.5·l1", "T18", 250, "Copper", "Star", "LeadLength", 7.5},
    {"T18 delta: 14·l1", "T18", 250, "Copper", "Delta", "LeadLength", 14},
    {"T19 kб up to 1000 kVA", "T19", 1000, "Copper", "Star", "kb", 0.015},
    {"T19 kб above 1000 kVA", "T19", 1001, "Copper", "Star", "kb", 0.0225},
    {"T24 Al after the short circuit ≤ 200 °C", "T24", 250, "Aluminium", "Star", "MaxTemperature", 200},
    {"T24 Cu by IEC 60076-5", "T24", 250, "Copper", "Star", "IecConstant", 106000},
    {"T25 Cu heat flux", "T25", 250, "Copper", "Star", "MaxHeatFlux", 1400},
    {"T31 uk ±5 % in the design", "T31", 250, "Copper", "Star", "VoltageTarget", 0.05},
};

TEST(ReferenceTables, ShortCircuitTables)
{
    for (const ShortCircuitRow& row : ShortCircuitRows) {
        const TRowKeys keys{{{"RatedPower", row.ratedPower}}, {{"Metal", row.metal}, {"Connection", row.connection}}};
        EXPECT_EQ(FieldAt(row.table, keys, row.field), row.expected) << row.name;
    }
}

struct CoreRow {
    const char* name;
    const char* table;
    TRowKeys keys;
    const char* field;
    double expected;
};

// The core stages' tables: the steps by the limb's diameter, T23 by power, T31's sum of losses.
const CoreRow CoreRows[] = {
    {"6 steps up to 0.20 m", "CoreChoices", {{{"Diameter", 0.165}}, {}}, "steps", 6},
    {"7 steps above 0.20 m", "CoreChoices", {{{"Diameter", 0.25}}, {}}, "steps", 7},
    {"5 mm plate grid", "CoreChoices", {{{"Diameter", 0.165}}, {}}, "grid", 0.005},
    {"T23 kпш up to 250 kVA", "T23", {{{"RatedPower", 250}}, {}}, "Restacking", 1.01},
    {"T23 kпш up to 630 kVA", "T23", {{{"RatedPower", 400}}, {}}, "Restacking", 1.02},
    {"T23 kпу of the combined scheme", "T23", {{{"RatedPower", 250}}, {}}, "Corners", 8.58},
    {"T31 Pх + Pк +5 % in the design", "T31", {}, "TotalTarget", 0.05},
    {"cos φ of the load", "NoLoadChoices", {}, "PowerFactor", 0.8},
};

TEST(ReferenceTables, CoreTables)
{
    for (const CoreRow& row : CoreRows)
        EXPECT_EQ(FieldAt(row.table, row.keys, row.field), row.expected) << row.name;
    // The 3404 rows keep the worked example's data at 1.6 T.
    const TSteelRow at16 = SteelAt(BuiltInReferenceTables().Steel("3404"), 1.6);
    EXPECT_EQ(at16.SpecificLoss, 1.30);
    EXPECT_EQ(at16.SpecificPower, 1.70);
}

TEST(ReferenceTables, MissingCaseOrKeyNamesIt)
{
    const auto messageOf = [](std::string_view table, const TRowKeys& keys) {
        try {
            LookUpRow(BuiltInReferenceTables(), table, keys);
        } catch (const EDesignError& error) {
            return error.Message();
        }
        return std::string();
    };
    EXPECT_EQ(messageOf("T7", {{}, {{"SteelGrade", "3405"}}}),
              "Справочная таблица T7: нет строки для «3405».");
    EXPECT_EQ(messageOf("T6", {}), "Справочная таблица T6: не задан ключ RatedPower.");
    EXPECT_THROW(BuiltInReferenceTables().Steel("3405"), EDesignError);
}

// A maintainer's edit that breaks the file's shape is refused with the place named.
TEST(ReferenceTables, BrokenDataNamesThePlace)
{
    nlohmann::json data = BuiltInReferenceTables().Data();
    data["tables"]["T6"]["rows"][1]["upTo"] = 10;
    try {
        TReferenceTables tables(data);
        ADD_FAILURE() << "descending rows accepted";
    } catch (const EDesignError& error) {
        EXPECT_NE(error.Message().find("tables.T6.rows[1].upTo"), std::string::npos) << error.Message();
    }
    data = BuiltInReferenceTables().Data();
    data["tables"]["HeatChoices"]["Rows"]["confidence"] = "Sure";  // a field's own confidence
    EXPECT_THROW(TReferenceTables{data}, EDesignError);
    data = BuiltInReferenceTables().Data();
    data["steels"]["3404"]["rows"][0]["SpecificLoss"] = -1;
    EXPECT_THROW(TReferenceTables{data}, EDesignError);
    EXPECT_THROW(TReferenceTables{nlohmann::json::object()}, EDesignError);
}

TEST(SteelData, InterpolatesBetweenRowsAndHoldsTheEnds)
{
    TSteelData steel;
    steel.Rows = {{1.5, 1.0, 1.2, 500, 250, 20000, 2500}, {1.7, 1.4, 3.0, 700, 350, 30000, 3500}};
    const TSteelRow middle = SteelAt(steel, 1.6);
    EXPECT_DOUBLE_EQ(middle.SpecificLoss, 1.2);
    EXPECT_DOUBLE_EQ(middle.SpecificPower, 2.1);
    EXPECT_DOUBLE_EQ(middle.JointPowerStraight, 25000);
    EXPECT_EQ(SteelAt(steel, 1.0).SpecificLoss, 1.0);
    EXPECT_EQ(SteelAt(steel, 1.9).SpecificLoss, 1.4);
    EXPECT_TRUE(SteelCovers(steel, 1.5));
    EXPECT_TRUE(SteelCovers(steel, 1.7));
    EXPECT_FALSE(SteelCovers(steel, 1.71));
}

} // namespace
