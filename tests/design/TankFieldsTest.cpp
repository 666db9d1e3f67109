#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DesignFile.h"
#include "DesignFileFixture.h"
#include "fields/TankFields.h"

namespace {

using TankFieldsTest = TDesignFileFixture;

// Every field of the record, by its key, as the file gave it back.
template <class T>
void ExpectSameFields(const TFields<T>& fields, const T& loaded, const T& saved, const std::string& record)
{
    const auto same = [&](const char* key) {
        const double was = ValueOf(fields, saved, key);
        const double is = ValueOf(fields, loaded, key);
        EXPECT_NEAR(is, was, 1e-12 * std::abs(was)) << record << "." << key;
    };
    for (const auto& field : fields.Numbers)
        same(field.Key);
    for (const auto& field : fields.Counts)
        same(field.Key);
}

// The worked design's tank through the file: each figure of each of its records comes back, and
// the stage computed again from what was loaded gives them once more.
TEST_F(TankFieldsTest, EveryFigureComesBackThroughTheFile)
{
    const std::filesystem::path file = folder_ / "tank.json";
    SaveDesign(file, example_);
    const TDesign loaded = LoadDesign(file);
    ASSERT_TRUE(loaded.TankThermal);
    const TTankThermalStage& was = *example_.TankThermal;
    const TTankThermalStage& is = *loaded.TankThermal;
    ExpectSameFields(TankInputFields, is.Input, was.Input, "input");
    ExpectSameFields(TankClearanceFields, is.Input.Clearances, was.Input.Clearances, "input.Clearances");
    ExpectSameFields(TankTubeFields, is.Input.Tube, was.Input.Tube, "input.Tube");
    ExpectSameFields(TankRadiatorFields, is.Input.Radiator, was.Input.Radiator, "input.Radiator");
    ExpectSameFields(TankResultFields, is.Result, was.Result, "result");
    ExpectSameFields(TankArrangementFields, is.Result.Smallest, was.Result.Smallest, "result.Smallest");
    ASSERT_EQ(is.Result.TubeRows.size(), was.Result.TubeRows.size());
    for (std::size_t i = 0; i < was.Result.TubeRows.size(); ++i)
        ExpectSameFields(TubeRowFields, is.Result.TubeRows[i], was.Result.TubeRows[i],
                         "result.TubeRows[" + std::to_string(i) + "]");

    const TTankThermalResult again = CalcTankThermal(is.Input);
    ExpectSameFields(TankResultFields, again, was.Result, "computed again");
}

}  // namespace
