// The system's reason a design file cannot be read or written, in Russian as the rest of the
// message is.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Design.h"
#include "DesignErrors.h"
#include "DesignFileIo.h"

namespace {

std::string LoadMessage(const std::filesystem::path& file)
{
    try {
        LoadDesign(file);
    } catch (const EDesignFileError& error) {
        return error.Message();
    }
    return {};
}

std::string SaveMessage(const std::filesystem::path& file)
{
    try {
        SaveDesign(file, TDesign{});
    } catch (const EDesignFileError& error) {
        return error.Message();
    }
    return {};
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(SystemErrorText, MissingFileAndFolderAreSaidInRussian)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string missing = LoadMessage(folder / "velkor-no-such-design.json");
    EXPECT_TRUE(EndsWith(missing, "не удалось прочитать: нет такого файла или каталога")) << missing;
    const std::string directory = LoadMessage(folder);
    EXPECT_TRUE(EndsWith(directory, ": это каталог, а не файл")) << directory;
    const std::string nowhere = SaveMessage(folder / "velkor-no-such-folder" / "проект.json");
    EXPECT_TRUE(EndsWith(nowhere, ": нет такого файла или каталога")) << nowhere;
}
