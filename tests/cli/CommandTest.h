#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// A command run as a script runs it, in a folder of the test's own that is gone afterwards.
namespace CommandTest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TRun {
    int ExitCode = -1;
    std::string Error;
};

class TFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("velkor-" + std::string(test.test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + test.name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The exit code and what the command wrote to its standard error.
    TRun Run(const std::string& command, const std::string& arguments) const
    {
        const fs::path error = folder_ / "stderr";
        const std::string line = command + " " + arguments + " 2>" + error.string() + " >/dev/null";
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(error)};
    }

    fs::path folder_;
};

} // namespace CommandTest
