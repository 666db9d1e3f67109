#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The design file against what the disk and other programs do to it.
class DesignFileIoTest : public TDesignFileFixture {
protected:
    std::string LoadError(const std::string& text) const
    {
        const fs::path file = folder_ / "bad.json";
        Write(file, text);
        try {
            LoadDesign(file);
        } catch (const EDesignFileError& error) {
            return error.Message();
        }
        return "loaded";
    }
};

// A save killed between writing and renaming leaves its temporary file. A later save, even
// by a process that got the same number, writes the design all the same.
TEST_F(DesignFileIoTest, KilledSavesLeftoversNeverBlockASave)
{
    const fs::path file = folder_ / "design.json";
    SaveDesign(file, TDesign{});
    const pid_t child = ::fork();
    if (child == 0) {
        BeforeDesignFileRename = [] { ::raise(SIGKILL); };
        SaveDesign(file, example_);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Read(file), DesignToJson(TDesign{}).dump(2) + "\n");

    // Leftovers under this process's own number, as a killed one with the same number leaves.
    for (int n = 0; n < 20; ++n)
        Write(folder_ / (".design.json." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp"),
              "partly written");
    const auto count = [this] { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); };
    const auto before = count();
    SaveDesign(file, example_);
    EXPECT_EQ(DesignToJson(LoadDesign(file)), DesignToJson(example_));
    EXPECT_EQ(count(), before);
}

// The link stays a link and the design it stands for is the one written, through a relative
// link in another folder and a chain of two.
TEST_F(DesignFileIoTest, SaveThroughASymbolicLinkWritesTheLinkedFile)
{
    fs::create_directories(folder_ / "designs");
    const fs::path design = folder_ / "designs" / "real.json";
    SaveDesign(design, TDesign{});
    fs::create_symlink("designs/real.json", folder_ / "link.json");
    fs::create_symlink("link.json", folder_ / "chain.json");

    for (const char* name : {"link.json", "chain.json"}) {
        TDesign changed = example_;
        changed.Rating.NoLoadLoss = name[0] == 'l' ? 700 : 800;
        SaveDesign(folder_ / name, changed);
        EXPECT_TRUE(fs::is_symlink(folder_ / name)) << name;
        EXPECT_EQ(LoadDesign(design).Rating.NoLoadLoss, changed.Rating.NoLoadLoss) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "designs"), fs::directory_iterator()), 1);
}

// On a full disk the save fails naming the design, not its temporary file, in Russian, and the
// old design stays whole with nothing left beside it. The disk is a tiny memory disk in a
// mount namespace of a child process of its own.
TEST_F(DesignFileIoTest, FullDiskNamesTheDesignAndKeepsTheOldOne)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const fs::path disk = folder_ / "disk";
    fs::create_directories(disk);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const auto say = [&](const std::string& text) {
            [[maybe_unused]] const ssize_t n = ::write(pipe[1], text.data(), text.size());
            ::_exit(0);
        };
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            say("skip");
        const fs::path file = disk / "design.json";
        SaveDesign(file, TDesign{});
        const std::string old = Read(file);
        try {
            SaveDesign(file, example_);
            say("saved");
        } catch (const EDesignFileError& error) {
            const bool kept = Read(file) == old &&
                              std::distance(fs::directory_iterator(disk), fs::directory_iterator()) == 1;
            say(std::string(kept ? "kept " : "changed ") + error.Message());
        }
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, std::size_t(n));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    if (answer == "skip")
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(answer, "kept Файл «" + (disk / "design.json").string() + "»: не удалось сохранить: на диске нет места");
}

// The file's whole depth counts, its top object too: 64 levels are a design, 65 are not.
TEST_F(DesignFileIoTest, NestingLimitIsSixtyFourLevels)
{
    const auto nested = [this](int levels) {
        json document = DesignToJson(example_);
        document["deep"] = nullptr;
        std::string text = document.dump();
        const std::string deep = std::string(std::size_t(levels - 1), '[') + std::string(std::size_t(levels - 1), ']');
        return text.replace(text.find("null"), 4, deep);
    };
    EXPECT_EQ(LoadError(nested(64)), "loaded");
    EXPECT_NE(LoadError(nested(65)).find("слишком глубокая вложенность"), std::string::npos);
}

TEST_F(DesignFileIoTest, DuplicateKeyIsRefusedByItsName)
{
    const std::string text = DesignToJson(example_).dump();
    struct Case {
        std::string key, after, json, path;
    } cases[] = {
        {"a rating's", R"("rating":)", R"("RatedPower":)", "rating.RatedPower"},
        {"the top", "", R"("format":)", "format"},
        {"in a list", R"("lvWinding":{"candidates":)", R"("Width":)", "lvWinding.candidates[0].Width"},
    };
    for (const Case& c : cases) {
        std::string doubled = text;
        const std::size_t at = doubled.find(c.json, doubled.find(c.after));
        ASSERT_NE(at, std::string::npos) << c.key;
        const std::size_t end = doubled.find_first_of(",}", at);
        doubled.insert(end, "," + doubled.substr(at, end - at));
        EXPECT_NE(LoadError(doubled).find("ключ «" + c.path + "» указан дважды"), std::string::npos)
            << c.key << ": " << LoadError(doubled);
    }
}

} // namespace

// The fast reader hands what it cannot read to the slow one: a whole number beyond 64 bits
// kept under a key of a newer version still loads, and a fault after a doubled key is still
// named as the doubled key.
TEST_F(DesignFileIoTest, WhatOnlyTheSlowReaderReadsIsReadAsBefore)
{
    std::string text = DesignToJson(example_).dump();
    text.insert(1, R"("fromNewerVersion": 123456789012345678901234567890, )");
    ASSERT_EQ(LoadError(text), "loaded");
    EXPECT_EQ(LoadDesign(folder_ / "bad.json").Extras.at("fromNewerVersion"), 123456789012345678901234567890.0);

    std::string doubled = DesignToJson(example_).dump();
    doubled.insert(1, R"("format": "velkor-design", )");
    doubled.pop_back();
    EXPECT_NE(LoadError(doubled).find("ключ «format» указан дважды"), std::string::npos) << LoadError(doubled);
}
