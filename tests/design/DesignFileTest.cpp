#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using DesignFileTest = TDesignFileFixture;

TEST_F(DesignFileTest, SaveThenLoadGivesTheSameDesign)
{
    const fs::path file = folder_ / "example.json";
    SaveDesign(file, example_);
    const TDesign loaded = LoadDesign(file);
    EXPECT_EQ(DesignToJson(loaded), DesignToJson(example_));
    EXPECT_EQ(loaded.MainDimensions->Result.MeanCurrentDensity,
              example_.MainDimensions->Result.MeanCurrentDensity);  // numbers exactly
    EXPECT_EQ(loaded.LvWinding->Result.MetalMass, example_.LvWinding->Result.MetalMass);
    EXPECT_EQ(loaded.HvWinding->Result.Taps.size(), 5u);
    EXPECT_EQ(loaded.HvWinding->Candidates.size(), example_.HvWinding->Candidates.size());
    EXPECT_EQ(loaded.Overrides, example_.Overrides);
    EXPECT_EQ(loaded.States, example_.States);
    EXPECT_EQ(loaded.WindingThermal->Result.Hv.MeanRise, example_.WindingThermal->Result.Hv.MeanRise);
    EXPECT_EQ(loaded.TankThermal->Input.Rows, AutomaticCount);
    EXPECT_EQ(loaded.TankThermal->Input.FormFactors, example_.TankThermal->Input.FormFactors);
    EXPECT_EQ(loaded.TankThermal->Result.TubeRows.size(), 2u);
    EXPECT_EQ(loaded.TankThermal->Result.TopOilRise, example_.TankThermal->Result.TopOilRise);
    EXPECT_EQ(loaded.TankThermal->Result.Smallest.TubesPerRow, example_.TankThermal->Result.Smallest.TubesPerRow);
}

// The documented example is the worked design as this version computes it.
TEST_F(DesignFileTest, DocumentedExampleIsCurrent)
{
    EXPECT_EQ(DesignToJson(LoadDesign(VELKOR_EXAMPLE_DESIGN)), DesignToJson(example_));
}

// Every design the program can hold comes back: a new one, an autotransformer, a first stage
// whose rating was refused.
TEST_F(DesignFileTest, EveryKindOfDesignComesBack)
{
    TDesign autoTransformer;
    SetAutoTransformer(autoTransformer);
    TDesign refused = example_;
    TRating negative = refused.Rating;
    negative.RatedPower = -250;
    SetElectricalQuantities(refused, negative, TConnection::Star, *refused.Electrical);
    for (const TDesign& design : {TDesign(), autoTransformer, refused}) {
        const fs::path file = folder_ / "design.json";
        SaveDesign(file, design);
        EXPECT_EQ(DesignToJson(LoadDesign(file)), DesignToJson(design));
    }
}

struct OlderFileRow {
    const char* name;
    std::vector<std::pair<const char*, const char*>> missing;  // stage keys and their states
    TStage firstMissing;
    const char* lastKept;
};

// Files of the versions before the windings, before the short-circuit stages, before the core
// stages and before the thermal stages: the later stages are absent, not even as states, and
// compute as this version does.
const OlderFileRow OlderFiles[] = {
    {"before the windings: no stage 3 to 10",
     {{"lvWinding", "LvWinding"}, {"hvWinding", "HvWinding"}, {"shortCircuitLosses", "ShortCircuitLosses"},
      {"shortCircuitVoltage", "ShortCircuitVoltage"}, {"magneticSystem", "MagneticSystem"}, {"noLoad", "NoLoad"},
      {"windingThermal", "WindingThermal"}, {"tankThermal", "TankThermal"}},
     TStage::LvWinding, "mainDimensions"},
    {"before the short-circuit stages: no stage 5 to 10",
     {{"shortCircuitLosses", "ShortCircuitLosses"}, {"shortCircuitVoltage", "ShortCircuitVoltage"},
      {"magneticSystem", "MagneticSystem"}, {"noLoad", "NoLoad"}, {"windingThermal", "WindingThermal"},
      {"tankThermal", "TankThermal"}},
     TStage::ShortCircuitLosses, "hvWinding"},
    {"before the core stages: no stage 7 to 10",
     {{"magneticSystem", "MagneticSystem"}, {"noLoad", "NoLoad"}, {"windingThermal", "WindingThermal"},
      {"tankThermal", "TankThermal"}},
     TStage::MagneticSystem, "shortCircuitVoltage"},
    {"before the thermal stages: no stage 9 or 10",
     {{"windingThermal", "WindingThermal"}, {"tankThermal", "TankThermal"}}, TStage::WindingThermal, "noLoad"},
};

TEST_F(DesignFileTest, FileWithoutTheLaterStagesLoads)
{
    for (const OlderFileRow& row : OlderFiles) {
        json document = DesignToJson(example_);
        for (const auto& [key, state] : row.missing) {
            document.erase(key);
            document["states"].erase(state);
        }
        TDesign loaded = LoadDesign(Write("older.json", document.dump()));
        EXPECT_EQ(loaded.State(row.firstMissing), TStageState::NotComputed) << row.name;
        EXPECT_EQ(loaded.ShortCircuitLosses.has_value(), row.firstMissing > TStage::ShortCircuitLosses) << row.name;
        EXPECT_EQ(loaded.MagneticSystem.has_value(), row.firstMissing > TStage::MagneticSystem) << row.name;
        EXPECT_FALSE(loaded.TankThermal) << row.name;
        EXPECT_EQ(loaded.LvWinding.has_value(), row.firstMissing != TStage::LvWinding) << row.name;
        EXPECT_EQ(DesignToJson(loaded)[row.lastKept], document[row.lastKept]) << row.name;
        ComputeAvailableStages(loaded, BuiltInReferenceTables());
        EXPECT_EQ(DesignToJson(loaded), DesignToJson(example_)) << row.name;
    }
}

// As the version before wrote a design: the tables' lists in the stages' inputs, each
// rectangular conductor nested in its candidate beside the sum of its deviations. The lists
// are not the tables' own, so that one read back would show.
json Older(json document)
{
    document["mainDimensions"]["input"]["DiameterSeries"] = {0.08, 0.09};
    document["lvWinding"]["input"]["Wires"] = {{"Thicknesses", {{{"Thickness", 0.001}, {"CornerRadius", 0.0005}}}},
                                              {"Widths", {0.004}},
                                              {"MaxAxial", 1},
                                              {"MaxRadial", 1}};
    document["hvWinding"]["input"]["Diameters"] = {0.001};
    document["hvWinding"]["input"]["Interlayer"] = {{{"UpTo", 1000}, {"Sheets", 2}, {"Overhang", 0.01}}};
    const auto nest = [](json& candidate) {
        json conductor;
        for (const char* key : {"Thickness", "Width", "CornerRadius", "AxialCount", "RadialCount"}) {
            conductor[key] = candidate[key];
            candidate.erase(key);
        }
        candidate["Conductor"] = conductor;
        candidate["Deviation"] = std::abs(candidate["SectionDeviation"].get<double>()) +
                                 std::abs(candidate["HeightDeviation"].get<double>());
    };
    for (json& candidate : document["lvWinding"]["candidates"])
        nest(candidate);
    nest(document["lvWinding"]["result"]["Conductor"]);
    return document;
}

// An older file gives the same design: its copies of the tables give way to the tables
// themselves, and none is written back as if a newer version had left it.
TEST_F(DesignFileTest, OlderFileWithTheTablesListsLoads)
{
    const fs::path file = Write("older.json", Older(DesignToJson(example_)).dump(2));
    const TDesign loaded = LoadDesign(file);
    EXPECT_EQ(DesignToJson(loaded), DesignToJson(example_));
    EXPECT_EQ(loaded.MainDimensions->Input.DiameterSeries, example_.MainDimensions->Input.DiameterSeries);
    EXPECT_EQ(loaded.LvWinding->Input.Wires.Widths, example_.LvWinding->Input.Wires.Widths);
    EXPECT_EQ(loaded.LvWinding->Input.Wires.MaxAxial, example_.LvWinding->Input.Wires.MaxAxial);
    EXPECT_EQ(loaded.HvWinding->Input.Diameters, example_.HvWinding->Input.Diameters);
    EXPECT_EQ(loaded.HvWinding->Input.Interlayer.size(), example_.HvWinding->Input.Interlayer.size());
    EXPECT_EQ(loaded.LvWinding->Candidates.front().Deviation, example_.LvWinding->Candidates.front().Deviation);
    EXPECT_EQ(loaded.Extras, json::object());

    SaveDesign(file, loaded);
    const std::string again = Read(file);
    for (const char* retired : {"DiameterSeries", "Wires", "Diameters", "Interlayer", "Deviation"})
        EXPECT_EQ(again.find('"' + std::string(retired) + '"'), std::string::npos) << retired;
}

// Every override is the designer's: one taken back after loading is not written again.
TEST_F(DesignFileTest, OverrideTakenBackAfterLoadingStaysBack)
{
    const fs::path file = folder_ / "design.json";
    SaveDesign(file, example_);
    TDesign loaded = LoadDesign(file);
    loaded.Overrides.Erase(TStage::MainDimensions, "k");
    SaveDesign(file, loaded);
    EXPECT_FALSE(LoadDesign(file).Overrides.Get(TStage::MainDimensions, "k"));
}

// A loaded stage's input is whole again: computing it gives the stage's own result.
TEST_F(DesignFileTest, LoadedInputsComputeTheirResults)
{
    const fs::path file = folder_ / "design.json";
    SaveDesign(file, example_);
    const TDesign loaded = LoadDesign(file);
    EXPECT_EQ(CalcMainDimensions(loaded.MainDimensions->Input).NormalisedDiameter,
              example_.MainDimensions->Result.NormalisedDiameter);
    EXPECT_EQ(CalcLvWinding(loaded.LvWinding->Input).MetalMass, example_.LvWinding->Result.MetalMass);
    EXPECT_EQ(CalcHvWinding(loaded.HvWinding->Input).MetalMass, example_.HvWinding->Result.MetalMass);
}

// Brackets and escaped quotes inside a text are no nesting, however many.
TEST_F(DesignFileTest, BracketsInATextAreNotNesting)
{
    json document = DesignToJson(example_);
    const std::string grade = "\\\"" + std::string(100, '[') + "\"{";
    document["rating"]["SteelGrade"] = grade;
    EXPECT_EQ(LoadDesign(Write("grade.json", document.dump())).Rating.SteelGrade, grade);
}

// A newer version's keys, at the top, inside known objects and inside list elements, come
// back when the design is written again.
TEST_F(DesignFileTest, UnknownKeysSurviveLoadAndSave)
{
    json document = DesignToJson(example_);
    document["windingsLayout"] = {{"layers", 2}};
    document["rating"]["Cooling"] = "ONAN";
    document["mainDimensions"]["result"]["Margin"] = 0.1;
    document["mainDimensions"]["values"][0]["Note"] = "checked";
    document["states"]["FutureStage"] = "Computed";
    document["hvWinding"]["result"]["Taps"][0]["Regulator"] = "off-circuit";
    document["tankThermal"]["result"]["TubeRows"][1]["Weld"] = "gas";
    document["tankThermal"]["input"]["Tube"]["Wall"] = 0.0015;
    const fs::path file = Write("future.json", document.dump());

    const TDesign loaded = LoadDesign(file);
    SaveDesign(file, loaded);
    const json again = json::parse(Read(file));
    EXPECT_EQ(again["windingsLayout"], document["windingsLayout"]);
    EXPECT_EQ(again["rating"]["Cooling"], "ONAN");
    EXPECT_EQ(again["mainDimensions"]["result"]["Margin"], 0.1);
    EXPECT_EQ(again["mainDimensions"]["values"][0]["Note"], "checked");
    EXPECT_EQ(again["states"]["FutureStage"], "Computed");
    EXPECT_EQ(again["hvWinding"]["result"]["Taps"][0]["Regulator"], "off-circuit");
    EXPECT_EQ(again["tankThermal"]["result"]["TubeRows"][1]["Weld"], "gas");
    EXPECT_EQ(again, document);
}

struct BadFileRow {
    const char* name;
    std::string (*text)(const json& example);
    const char* message;  // after «Файл «…»: »
};

std::string Spoiled(json document, const json::json_pointer& at, const json& value)
{
    document[at] = value;
    return document.dump();
}

std::string Without(json document, const json::json_pointer& at)
{
    document[at.parent_pointer()].erase(at.back());
    return document.dump();
}

const BadFileRow BadFiles[] = {
    {"not JSON", [](const json&) { return std::string("Проект трансформатора"); },
     "это не файл JSON (ошибка в байте 1)"},
    {"another format", [](const json&) { return std::string(R"({"format": "spreadsheet", "version": 1})"); },
     "format: это не файл проекта трансформатора"},
    {"JSON but no object", [](const json&) { return std::string("[1, 2, 3]"); },
     "format: это не файл проекта трансформатора"},
    {"newer version", [](const json& e) { return Spoiled(e, "/version"_json_pointer, 3); },
     "version: файл записан более новой версией программы (версия формата 3, эта программа "
     "читает 2); обновите программу"},
    {"missing rating", [](const json& e) { return Without(e, "/rating"_json_pointer); },
     "rating: ключ отсутствует"},
    {"missing result value",
     [](const json& e) { return Without(e, "/mainDimensions/result/WindingHeight"_json_pointer); },
     "mainDimensions.result.WindingHeight: ключ отсутствует"},
    {"power as text", [](const json& e) { return Spoiled(e, "/rating/RatedPower"_json_pointer, "250"); },
     "rating.RatedPower: ожидается число"},
    {"negative power", [](const json& e) { return Spoiled(e, "/rating/RatedPower"_json_pointer, -250); },
     "rating.RatedPower: ожидается число от 1 до 1E6"},
    {"zero frequency", [](const json& e) { return Spoiled(e, "/rating/Frequency"_json_pointer, 0); },
     "rating.Frequency: ожидается число от 1 до 1000"},
    {"unknown metal", [](const json& e) { return Spoiled(e, "/rating/Metal"_json_pointer, "Gold"); },
     "rating.Metal: ожидается одно из: Copper, Aluminium"},
    {"unknown state",
     [](const json& e) { return Spoiled(e, "/states/MainDimensions"_json_pointer, 7); },
     "states.MainDimensions: ожидается одно из: NotComputed, Computed, OutOfDate"},
    {"override as text",
     [](const json& e) { return Spoiled(e, "/overrides/mainDimensions/k"_json_pointer, "0,55"); },
     "overrides.mainDimensions.k: ожидается число"},
    {"a stage's overrides as one number", [](const json& e) { return Spoiled(e, "/overrides/lvWinding"_json_pointer, 0.8); },
     "overrides.lvWinding: ожидается объект"},
    {"a version-1 override as text",
     [](const json& e) {
         json older = e;
         older["version"] = 1;
         older["overrides"] = {{"k", "0,55"}};
         return older.dump();
     },
     "overrides.k: ожидается число"},
    {"wrong type in a list",
     [](const json& e) { return Spoiled(e, "/mainDimensions/sweep/3/NoLoadLoss"_json_pointer, nullptr); },
     "mainDimensions.sweep[3].NoLoadLoss: ожидается число"},
    {"computed, without results", [](const json& e) { return Without(e, "/mainDimensions"_json_pointer); },
     "mainDimensions: ключ отсутствует, а этап отмечен как рассчитанный"},
    {"HV winding computed, without results", [](const json& e) { return Without(e, "/hvWinding"_json_pointer); },
     "hvWinding: ключ отсутствует, а этап отмечен как рассчитанный"},
    {"losses computed, without results", [](const json& e) { return Without(e, "/shortCircuitLosses"_json_pointer); },
     "shortCircuitLosses: ключ отсутствует, а этап отмечен как рассчитанный"},
    {"a winding's loss as text",
     [](const json& e) { return Spoiled(e, "/shortCircuitLosses/result/Hv/LeadLoss"_json_pointer, "2,07"); },
     "shortCircuitLosses.result.Hv.LeadLoss: ожидается число"},
    {"HV turns of the short circuit negative",
     [](const json& e) { return Spoiled(e, "/shortCircuitVoltage/input/Hv/Turns"_json_pointer, -850); },
     "shortCircuitVoltage.input.Hv.Turns: ожидается неотрицательное число"},
    {"half a turn", [](const json& e) { return Spoiled(e, "/lvWinding/result/Turns"_json_pointer, 34.5); },
     "lvWinding.result.Turns: ожидается целое неотрицательное число"},
    {"a candidate's width missing",
     [](const json& e) { return Without(e, "/lvWinding/candidates/0/Width"_json_pointer); },
     "lvWinding.candidates[0].Width: ключ отсутствует"},
    {"an older file's candidate without its width",
     [](const json& e) { return Without(Older(e), "/lvWinding/candidates/0/Conductor/Width"_json_pointer); },
     "lvWinding.candidates[0].Conductor.Width: ключ отсутствует"},
    {"unknown tap rounding",
     [](const json& e) { return Spoiled(e, "/hvWinding/input/TapRounding"_json_pointer, "Down"); },
     "hvWinding.input.TapRounding: ожидается одно из: Up, Nearest"},
    {"winding rises computed, without results",
     [](const json& e) { return Without(e, "/windingThermal"_json_pointer); },
     "windingThermal: ключ отсутствует, а этап отмечен как рассчитанный"},
    {"a winding's rise as text",
     [](const json& e) { return Spoiled(e, "/windingThermal/result/Hv/MeanRise"_json_pointer, "19,98"); },
     "windingThermal.result.Hv.MeanRise: ожидается число"},
    {"half a tube row", [](const json& e) { return Spoiled(e, "/tankThermal/input/Rows"_json_pointer, 1.5); },
     "tankThermal.input.Rows: ожидается целое число не меньше -1"},
    {"tubes per row −2", [](const json& e) { return Spoiled(e, "/tankThermal/input/TubesPerRow"_json_pointer, -2); },
     "tankThermal.input.TubesPerRow: ожидается целое число не меньше -1"},
    {"unknown cooling",
     [](const json& e) { return Spoiled(e, "/tankThermal/input/Cooling"_json_pointer, "Fans"); },
     "tankThermal.input.Cooling: ожидается одно из: TubeRows, Radiators"},
    {"a form factor of zero",
     [](const json& e) { return Spoiled(e, "/tankThermal/input/FormFactors/2"_json_pointer, 0); },
     "tankThermal.input.FormFactors[2]: ожидается положительное число"},
    {"a tube row's length missing",
     [](const json& e) { return Without(e, "/tankThermal/result/TubeRows/1/Length"_json_pointer); },
     "tankThermal.result.TubeRows[1].Length: ключ отсутствует"},
    {"the smallest arrangement found as a number",
     [](const json& e) { return Spoiled(e, "/tankThermal/result/Smallest/Found"_json_pointer, 1); },
     "tankThermal.result.Smallest.Found: ожидается true или false"},
    {"NaN written by hand",
     [](const json& e) {
         std::string text = e.dump();
         return text.replace(text.find("\"Frequency\":50.0"), 16, "\"Frequency\":NaN");
     },
     "это не файл JSON"},
    {"a number beyond double", [](const json&) { return std::string(R"({"format": "velkor-design", "version": 1e999})"); },
     "это не файл проекта: в нем число вне допустимого диапазона"},
    {"truncated", [](const json& e) { const std::string t = e.dump(2); return t.substr(0, t.size() / 2); },
     "файл обрывается: проект записан не полностью"},
    {"nested a million deep", [](const json&) { return std::string(1000000, '['); },
     "это не файл проекта: слишком глубокая вложенность"},
    {"a megabyte of random bytes",
     [](const json&) {
         std::mt19937 random(8);
         std::string text(1 << 20, '\0');
         for (char& c : text)
             c = char(random());
         text[0] = '{';
         return text;
     },
     "это не файл JSON"},
    {"50 MB of garbage", [](const json&) { return std::string(50 << 20, 'x'); },
     "это не файл проекта: он слишком велик"},
};

TEST_F(DesignFileTest, EachBadFileGivesItsMessageAndChangesNothing)
{
    const json example = DesignToJson(example_);
    for (const BadFileRow& row : BadFiles) {
        const fs::path file = Write("bad.json", row.text(example));
        TDesign open = example_;
        try {
            open = LoadDesign(file);
            ADD_FAILURE() << row.name << ": loaded";
        } catch (const EDesignFileError& error) {
            const std::string prefix = "Файл «" + file.string() + "»: ";
            EXPECT_EQ(error.Message().substr(0, prefix.size()), prefix) << row.name;
            EXPECT_NE(error.Message().find(row.message), std::string::npos)
                << row.name << ": " << error.Message();
        }
        EXPECT_EQ(DesignToJson(open), example) << row.name;
    }
}

// What a script writes: the rating, the first stage and the designer's values; the rest takes
// the defaults of a new design.
TEST_F(DesignFileTest, SmallestHandWrittenDesignComputes)
{
    const fs::path file = Write("hand.json", R"({
        "format": "velkor-design", "version": 2,
        "rating": {"PhaseCount": 3, "LimbCount": 3, "RatedPower": 250, "HighVoltage": 10,
                   "LowVoltage": 0.4, "ShortCircuitLoss": 3700, "ShortCircuitVoltage": 4.5},
        "electrical": {"PhaseVoltageLV": 230.940107676, "PhaseVoltageHV": 5773.502691896,
                       "PhaseCurrentLV": 360.8439182434, "PhaseCurrentHV": 14.43375672973,
                       "LimbPower": 83.3333333334, "PhasePower": 83.3333333334,
                       "ActiveScVoltage": 1.48, "ReactiveScVoltage": 4.24965880984},
        "states": {"ElectricalQuantities": "Computed"},
        "overrides": {"mainDimensions": {"k": 0.55, "a": 1.36, "beta": 2.0, "dn": 0.165},
                      "lvWinding": {"aw1": 0.00236, "bw1": 0.008, "nax1": 2, "nrad1": 3}}})");
    TDesign design = LoadDesign(file);
    // Without the rating's no-load guarantees the design stops at its core.
    EXPECT_EQ(ComputeAvailableStages(design, BuiltInReferenceTables()).Last, TStage::MagneticSystem);
    for (const char* stage : {"mainDimensions", "lvWinding", "hvWinding", "magneticSystem"})
        EXPECT_EQ(DesignToJson(design)[stage], DesignToJson(example_)[stage]) << stage;
}

TEST_F(DesignFileTest, MissingFileNamesIt)
{
    const fs::path file = folder_ / "none.json";
    try {
        LoadDesign(file);
        ADD_FAILURE() << "loaded";
    } catch (const EDesignFileError& error) {
        EXPECT_NE(error.Message().find(file.string()), std::string::npos) << error.Message();
    }
}

// A crash after the new text is written but before the rename leaves the old file whole, and
// no temporary file behind.
TEST_F(DesignFileTest, SaveInterruptedBeforeTheRenameKeepsTheOldFile)
{
    const fs::path file = folder_ / "design.json";
    SaveDesign(file, example_);
    const std::string old = Read(file);

    TDesign changed = example_;
    changed.Rating.NoLoadLoss = 800;
    BeforeDesignFileRename = [] { throw std::runtime_error("power cut"); };
    EXPECT_THROW(SaveDesign(file, changed), std::runtime_error);

    EXPECT_EQ(Read(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    BeforeDesignFileRename = nullptr;
    SaveDesign(file, changed);
    EXPECT_EQ(LoadDesign(file).Rating.NoLoadLoss, 800);
}

TEST_F(DesignFileTest, SaveIntoAMissingFolderSaysSo)
{
    EXPECT_THROW(SaveDesign(folder_ / "no-such-folder" / "design.json", example_), EDesignFileError);
}

} // namespace
