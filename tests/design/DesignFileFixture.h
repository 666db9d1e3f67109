#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "Design.h"
#include "DesignFileIo.h"
#include "ExampleD.h"
#include "ReferenceTables.h"

// The worked design with every stage computed, and a folder of the test's own for its files.
class TDesignFileFixture : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("velkor-" + std::string(test.test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + test.name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        example_ = ExampleDesign();
        ComputeAvailableStages(example_, BuiltInReferenceTables());
    }
    void TearDown() override
    {
        BeforeDesignFileRename = nullptr;
        std::filesystem::remove_all(folder_);
    }

    // The file, in the test's folder unless it names a path of its own.
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& text) const
    {
        const std::filesystem::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    TDesign example_;
};
