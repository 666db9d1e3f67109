#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "BatchTable.h"
#include "CommandTest.h"

namespace {

namespace fs = std::filesystem;

using namespace CommandTest;

// velkor-design --batch as a study runs it: the designs it writes, its summary and its messages.
class BatchTest : public TFolderTest {
protected:
    fs::path Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }

    using TFolderTest::Run;
    TRun Run(const std::string& arguments) const { return Run(VELKOR_DESIGN_PROGRAM, arguments); }

    // The summary's rows by their names, each a map of its cells by column.
    static std::vector<std::map<std::string, std::string>> Summary(const fs::path& file)
    {
        std::vector<std::map<std::string, std::string>> rows;
        std::vector<std::string> header;
        std::ifstream in(file);
        std::string first;
        std::getline(in, first);
        for (std::stringstream cells(first); std::getline(cells, first, ',');)
            header.push_back(first);
        for (TBatchRow& row : ReadBatchTable(file)) {
            std::map<std::string, std::string> cells(row.Cells.begin(), row.Cells.end());
            cells["name"] = row.Name;
            rows.push_back(std::move(cells));
        }
        return rows;
    }
};

constexpr const char* Header =
    "name,rating.RatedPower,rating.HighVoltage,rating.LowVoltage,rating.ShortCircuitLoss,"
    "rating.ShortCircuitVoltage,rating.NoLoadLoss,rating.NoLoadCurrent,overrides.mainDimensions.k\n";

// Good rows are written; each bad one is named by its line and key, in the summary and on
// stderr, and the batch goes on past it.
TEST_F(BatchTest, GoodRowsWrittenBadRowsNamedAndTheBatchGoesOn)
{
    const fs::path table = Write("study.csv", std::string(Header) +
                                                  "plain,250,10,0.4,3700,4.5,740,2.3,\n"
                                                  "\"k, set\",250,10,0.4,3700,4.5,740,2.3,0.6\n"
                                                  "no-loss,250,10,0.4,,4.5,740,2.3,\n"
                                                  "letter,25O,10,0.4,3700,4.5,740,2.3,\n"
                                                  "impossible,250,10,0.4,3700,1,740,2.3,\n"
                                                  "plain,400,10,0.4,5500,4.5,950,2.1,\n"
                                                  "negative,-250,10,0.4,3700,4.5,740,2.3,\n");
    const fs::path out = folder_ / "out";
    const TRun run = Run("--batch " + table.string() + " --out " + out.string() + " --jobs 3");
    EXPECT_EQ(run.ExitCode, 3);
    struct Expected {
        const char* name;
        const char* error;  // empty for a design computed
    } expected[] = {
        {"plain", ""},
        {"k, set", ""},
        {"no-loss", "строка 4: нет значения «rating.ShortCircuitLoss»"},
        {"letter", "строка 5: «rating.RatedPower»: ожидается число с точкой, а не «25O»"},
        {"impossible", "строка 6: первый этап не рассчитан"},
        {"plain", "строка 7: «name»: имя «plain» уже занято (строка 2)"},
        {"negative", "строка 8: rating.RatedPower: ожидается число"},
    };
    const auto summary = Summary(out / "summary.csv");
    ASSERT_EQ(summary.size(), std::size(expected));
    for (std::size_t i = 0; i < summary.size(); ++i) {
        const auto& row = summary[i];
        const std::string error = row.count("error") ? row.at("error") : "";
        EXPECT_EQ(row.at("name"), expected[i].name);
        if (*expected[i].error) {
            EXPECT_TRUE(error.starts_with(expected[i].error)) << error;
            EXPECT_TRUE(row.at("state").starts_with("ошибка"));
            EXPECT_NE(run.Error.find(expected[i].error), std::string::npos) << run.Error;
        } else {
            EXPECT_EQ(error, "") << expected[i].name;
            EXPECT_TRUE(row.count("10.θм.в.в, °C")) << expected[i].name;
        }
    }
    // The designer's value made another design of the same rating.
    EXPECT_NE(summary[0].at("2.βн"), summary[1].at("2.βн"));
    std::vector<std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"k, set.json", "plain.json", "summary.csv"}));
    // The first of the two rows named alike kept its design.
    EXPECT_NE(ReadAll(out / "plain.json").find("\"RatedPower\": 250"), std::string::npos);
}

// A design of a batch is the one velkor-design writes of the same file on its own, byte for byte,
// and a folder of design files is a batch too.
TEST_F(BatchTest, BatchDesignIsTheSingleRunsDesign)
{
    const fs::path table = Write("one.csv", std::string(Header) + "d,250,10,0.4,3700,4.5,740,2.3,\n");
    ASSERT_EQ(Run("--batch " + table.string() + " --out " + (folder_ / "out").string()).ExitCode, 0);
    const fs::path batch = folder_ / "out" / "d.json";
    const fs::path single = folder_ / "single.json";
    ASSERT_EQ(Run(batch.string() + " -o " + single.string()).ExitCode, 0);
    EXPECT_EQ(ReadAll(single), ReadAll(batch));

    fs::create_directories(folder_ / "designs");
    fs::copy_file(batch, folder_ / "designs" / "again.json");
    fs::copy_file(VELKOR_EXAMPLE_DESIGN, folder_ / "designs" / "example.json");
    Write("designs/notes.txt", "not a design");
    ASSERT_EQ(Run("--batch " + (folder_ / "designs").string() + " --out " + (folder_ / "again").string()).ExitCode, 0);
    EXPECT_EQ(ReadAll(folder_ / "again" / "again.json"), ReadAll(batch));
    const auto summary = Summary(folder_ / "again" / "summary.csv");
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].at("name"), "again");
    EXPECT_EQ(summary[1].at("name"), "example");
}

// With --optimise each row is the design the search finds for its rating, written however far it
// keeps within the limits, and the exit code says whether any row found none within all.
TEST_F(BatchTest, OptimisedBatchWritesTheFoundDesigns)
{
    const fs::path table = Write("catalogue.csv", std::string(Header) + "63,63,6,0.4,1280,4.5,240,2.8,\n");
    const fs::path plain = folder_ / "plain";
    const fs::path found = folder_ / "found";
    ASSERT_EQ(Run("--batch " + table.string() + " --out " + plain.string()).ExitCode, 0);
    const TRun run = Run("--batch " + table.string() + " --out " + found.string() + " --optimise --objective toc --A 300 --B 60");
    ASSERT_TRUE(run.ExitCode == 0 || run.ExitCode == 1) << run.Error;
    const auto summary = Summary(found / "summary.csv");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].count("error"), 0u);
    EXPECT_EQ(summary[0].at("state").starts_with("подбор:"), run.ExitCode == 1);
    EXPECT_NE(ReadAll(found / "63.json"), ReadAll(plain / "63.json"));
    EXPECT_EQ(Run("--batch " + table.string() + " --out " + found.string() + " --A 300").ExitCode, 2);
}

// What makes the whole table unusable is refused before anything is written.
TEST_F(BatchTest, UnusableTableWritesNothing)
{
    struct {
        const char* table;
        const char* says;
    } cases[] = {
        {"rating.RatedPower\n250\n", "нет столбца «name»"},
        {"name,name\na,b\n", "столбец «name» указан дважды"},
        {"name,rating.RatedPower\n\"open,250\n", "кавычка не закрыта"},
    };
    for (const auto& c : cases) {
        const fs::path table = Write("bad.csv", c.table);
        const fs::path out = folder_ / "none";
        const TRun run = Run("--batch " + table.string() + " --out " + out.string());
        EXPECT_EQ(run.ExitCode, 2) << c.table;
        EXPECT_NE(run.Error.find(c.says), std::string::npos) << run.Error;
        EXPECT_FALSE(fs::exists(out / "summary.csv")) << c.table;
    }
    EXPECT_EQ(Run("--batch x.csv").ExitCode, 2);
    EXPECT_EQ(Run("--batch x.csv --out y --jobs 0").ExitCode, 2);
    EXPECT_EQ(Run("--out y").ExitCode, 2);
}

// The study split over local jobs by GNU parallel, as over machines, and the summaries joined:
// the same designs and the same summary as one batch.
TEST_F(BatchTest, StudySplitOverJobsGivesTheOneBatchsResult)
{
    if (std::system("parallel --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed";
    std::string rows = Header;
    for (int n = 0; n < 40; ++n)
        rows += "r" + std::to_string(n) + "," + std::to_string(160 + 10 * n) + ",10,0.4," + std::to_string(2600 + 40 * n) +
                ",4.5,600,2.4,\n";
    rows += "bad,x,10,0.4,3700,4.5,740,2.3,\n";
    const fs::path table = Write("study.csv", rows);
    EXPECT_EQ(Run("--batch " + table.string() + " --out " + (folder_ / "one").string()).ExitCode, 3);
    const TRun split = Run("VELKOR_DESIGN=" + std::string(VELKOR_DESIGN_PROGRAM) + " " + VELKOR_STUDY_SCRIPT,
                           "--parts 6 " + table.string() + " " + (folder_ / "split").string() + " -- -j 3");
    EXPECT_EQ(split.ExitCode, 3) << split.Error;
    EXPECT_EQ(ReadAll(folder_ / "split" / "summary.csv"), ReadAll(folder_ / "one" / "summary.csv"));
    for (int n = 0; n < 40; n += 13) {
        const std::string name = "r" + std::to_string(n) + ".json";
        EXPECT_EQ(ReadAll(folder_ / "split" / name), ReadAll(folder_ / "one" / name)) << name;
    }
}

} // namespace
