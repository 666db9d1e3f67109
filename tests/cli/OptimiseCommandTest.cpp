#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CommandTest.h"
#include "Design.h"
#include "DesignFileIo.h"

namespace {

namespace fs = std::filesystem;

using namespace CommandTest;

class OptimiseCommand : public TFolderTest {
protected:
    // The worked design, its JSON changed by `change`.
    fs::path Example(void (*change)(nlohmann::json&) = [](nlohmann::json&) {})
    {
        nlohmann::json document = nlohmann::json::parse(ReadAll(VELKOR_EXAMPLE_DESIGN));
        change(document);
        const fs::path file = folder_ / "design.json";
        std::ofstream(file) << document.dump(2);
        return file;
    }

    TRun Run(const std::string& arguments) const { return TFolderTest::Run(VELKOR_DESIGN_PROGRAM, arguments); }
};

TEST_F(OptimiseCommand, BestDesignWrittenWithEveryStage)
{
    const fs::path file = Example();
    const std::string before = ReadAll(file);
    const fs::path out = folder_ / "best.json";
    const TRun run = Run(file.string() + " --optimise --objective toc --A 1000 --B 200 -o " + out.string());
    EXPECT_EQ(run.ExitCode, 0) << run.Error;
    EXPECT_EQ(run.Error, "");  // no progress where stderr is no terminal
    EXPECT_EQ(ReadAll(file), before);
    const TDesign best = LoadDesign(out);
    for (int stage = 1; stage <= StageCount; ++stage)
        EXPECT_EQ(best.State(TStage(stage)), TStageState::Computed) << stage;
    EXPECT_TRUE(best.Overrides.Get(TStage::MainDimensions, "dn"));
    EXPECT_TRUE(best.Overrides.Get(TStage::LvWinding, "aw1"));
    EXPECT_TRUE(best.Overrides.Get(TStage::HvWinding, "dw2"));
    EXPECT_EQ(best.Overrides.Get(CostSection, "A"), 1000);
    EXPECT_EQ(best.Overrides.Get(CostSection, "B"), 200);
    // The designer's own values that are no choice of the search stand.
    EXPECT_EQ(best.Overrides.Get(TStage::MainDimensions, "k"), 0.55);
}

TEST_F(OptimiseCommand, NothingPassesWritesTheClosestAndNamesItsMisses)
{
    const fs::path file = Example([](nlohmann::json& d) { d["rating"]["NoLoadLoss"] = 200; });
    const fs::path out = folder_ / "closest.json";
    const TRun run = Run(file.string() + " --optimise -o " + out.string());
    EXPECT_EQ(run.ExitCode, 1) << run.Error;
    ASSERT_FALSE(run.Error.empty());
    std::istringstream lines(run.Error);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("velkor-design: не выдержано: ", 0), 0u) << line;
    EXPECT_NE(run.Error.find("Pх"), std::string::npos) << run.Error;
    EXPECT_TRUE(fs::exists(out));
}

TEST_F(OptimiseCommand, BadInputChangesNothing)
{
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--optimise --A -1", "неотрицательное число"},
        {"--optimise --B abc", "неотрицательное число"},
        {"--optimise --B inf", "неотрицательное число"},
        {"--optimise --A", "а не «-o»"},  // the next argument taken for its value
        {"--optimise --objective price", "cost или toc"},
        {"--optimise --A 1 --A 2", "дважды"},
        {"--B 10", "только с «--optimise»"},
    };
    for (const auto& c : cases) {
        const fs::path file = Example();
        const std::string before = ReadAll(file);
        const fs::path out = folder_ / "out.json";
        const TRun run = Run(file.string() + " " + c.arguments + " -o " + out.string());
        EXPECT_EQ(run.ExitCode, 2) << c.arguments;
        EXPECT_NE(run.Error.find(c.says), std::string::npos) << c.arguments << ": " << run.Error;
        EXPECT_EQ(ReadAll(file), before) << c.arguments;
        EXPECT_FALSE(fs::exists(out)) << c.arguments;
    }
    // A price of the design that cannot be: the file is refused as it loads, naming the key.
    const fs::path file = Example([](nlohmann::json& d) { d["overrides"]["cost"]["priceSteel"] = -5; });
    const std::string before = ReadAll(file);
    const TRun run = Run(file.string() + " --optimise");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Error.find("overrides.cost.priceSteel: ожидается число от 0 до 1E9"), std::string::npos) << run.Error;
    EXPECT_EQ(ReadAll(file), before);
}

} // namespace
