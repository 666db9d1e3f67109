#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ExampleD.h"
#include "RatingFields.h"
#include "ReferenceTables.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct BadValue {
    std::string name;
    json::json_pointer at;
    double value;
    std::string message;  // after «Файл «…»: »
};

// The values that used to load and then fail inside a stage, overflow or compute nonsense.
std::vector<BadValue> Measured()
{
    return {
        {"half a limb", "/rating/LimbCount"_json_pointer, 2.5, "rating.LimbCount: ожидается целое число от 1 до 3"},
        {"1e38 kVA", "/rating/RatedPower"_json_pointer, 1e38, "rating.RatedPower: ожидается число от 1 до 1E6"},
        {"1e308 kVA", "/rating/RatedPower"_json_pointer, 1e308, "rating.RatedPower: ожидается число от 1 до 1E6"},
        {"1e-320 kVA", "/rating/RatedPower"_json_pointer, 1e-320, "rating.RatedPower: ожидается число от 1 до 1E6"},
        {"two phases", "/rating/PhaseCount"_json_pointer, 2, "rating.PhaseCount: ожидается одно из: 1, 3"},
        {"1e300 phases", "/rating/PhaseCount"_json_pointer, 1e300, "rating.PhaseCount: ожидается одно из: 1, 3"},
        {"a class of 1e300 kV", "/rating/VoltageClassHV"_json_pointer, 1e300,
         "rating.VoltageClassHV: ожидается число от 0 до 1150"},
        {"dn of 1e300 m", "/overrides/mainDimensions/dn"_json_pointer, 1e300,
         "overrides.mainDimensions.dn: ожидается число от 0.05 до 2"},
        {"beta of 1e300", "/overrides/mainDimensions/beta"_json_pointer, 1e300,
         "overrides.mainDimensions.beta: ожидается число от 0.5 до 5"},
        {"k of 1e300", "/overrides/mainDimensions/k"_json_pointer, 1e300,
         "overrides.mainDimensions.k: ожидается число от 0.1 до 2"},
        {"an undeclared value of 1e300", "/overrides/noLoad/kpu"_json_pointer, 1e300,
         "overrides.noLoad.kpu: ожидается число от 0 до 1E9"},
    };
}

// Each bound of each rating number, just outside it.
std::vector<BadValue> RatingBounds()
{
    std::vector<BadValue> rows;
    for (const TRatingNumber& number : RatingNumbers()) {
        const TDomain& d = number.Domain;
        const json::json_pointer at("/rating/" + std::string(number.Key));
        const std::string key = "rating." + std::string(number.Key);
        if (!d.Choices.empty()) {
            rows.push_back({key + " between its choices", at, d.Choices.front() + 0.5, key + ": ожидается одно из"});
            continue;
        }
        rows.push_back({key + " below", at, d.MinOpen ? d.Min : std::nextafter(d.Min, -1e300), key + ": ожидается"});
        rows.push_back({key + " above", at, std::nextafter(d.Max, 1e300), key + ": ожидается"});
        if (d.Whole)
            rows.push_back({key + " not whole", at, d.Min + 0.5, key + ": ожидается целое число"});
    }
    return rows;
}

class DomainsTest : public testing::Test {
protected:
    void SetUp() override
    {
        example_ = ExampleDesign();
        ComputeAvailableStages(example_, BuiltInReferenceTables());
        file_ = fs::temp_directory_path() / ("velkor-domains-" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override { fs::remove(file_); }

    TDesign example_;
    fs::path file_;
};

// A value outside what its field or designer's value allows is refused when the file loads,
// with the file and the key named, and the design that was open stays as it was.
TEST_F(DomainsTest, ValuesOutsideTheirDomainsAreRefusedAtLoad)
{
    const json example = DesignToJson(example_);
    std::vector<BadValue> rows = Measured();
    for (BadValue& row : RatingBounds())
        rows.push_back(std::move(row));
    for (const BadValue& row : rows) {
        json spoiled = example;
        spoiled[row.at] = row.value;
        std::ofstream(file_) << spoiled.dump();
        TDesign open = example_;
        try {
            open = LoadDesign(file_);
            ADD_FAILURE() << row.name << ": loaded";
        } catch (const EDesignFileError& error) {
            EXPECT_EQ(error.Message().rfind("Файл «" + file_.string() + "»: " + row.message, 0), 0u)
                << row.name << ": " << error.Message();
        }
        EXPECT_EQ(DesignToJson(open), example) << row.name;
    }
}

// Within its domain, each bound itself loads.
TEST_F(DomainsTest, BoundsThemselvesLoad)
{
    for (const TRatingNumber& number : RatingNumbers()) {
        const TDomain& d = number.Domain;
        for (const double value : d.Choices.empty() ? std::vector<double>{d.MinOpen ? d.Max : d.Min, d.Max}
                                                    : std::vector<double>(d.Choices.begin(), d.Choices.end())) {
            json document = DesignToJson(example_);
            document["rating"][std::string(number.Key)] = value;
            EXPECT_NO_THROW(DesignFromJson(document)) << number.Key << " " << value;
        }
    }
}

// A first stage whose rating lies outside its domain is not kept, as a negative one is not; a
// later value outside its domain stops the stages, naming it.
TEST_F(DomainsTest, HandedOverRatingOutsideItsDomainIsNotKept)
{
    TRating rating = example_.Rating;
    rating.PhaseCount = 2;
    TDesign design = example_;
    SetElectricalQuantities(design, rating, TConnection::Star, *design.Electrical);
    EXPECT_FALSE(design.Electrical);
    EXPECT_EQ(design.State(TStage::ElectricalQuantities), TStageState::NotComputed);

    design = example_;
    design.Rating.Frequency = 1e300;
    try {
        ComputeStage(design, TStage::MainDimensions, BuiltInReferenceTables());
        ADD_FAILURE() << "computed";
    } catch (const EDesignError& error) {
        EXPECT_EQ(error.Message(), "Недопустимое значение: частота f, Гц — ожидается число от 1 до 1000.");
    }
}

} // namespace
