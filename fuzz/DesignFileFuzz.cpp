// Arbitrary bytes as a design file. Every refusal must be the design file error; whatever is
// accepted must save, and load again as the same design.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Design.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileIo.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The input is read from memory through its file name, as a file on disk would be.
const std::filesystem::path& InputFile(int& fd)
{
    static int memory = ::memfd_create("design", MFD_CLOEXEC);
    static const std::filesystem::path file = "/proc/self/fd/" + std::to_string(memory);
    fd = memory;
    return file;
}

const std::filesystem::path& SavedFile()
{
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("velkor-design-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "saved.json";
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int fd = -1;
    const std::filesystem::path& input = InputFile(fd);
    Require(::ftruncate(fd, 0) == 0);
    Require(::pwrite(fd, data, size, 0) == ssize_t(size));
    TDesign design;
    try {
        design = LoadDesign(input);
    } catch (const EDesignFileError&) {
        return 0;
    }
    SaveDesign(SavedFile(), design);
    Require(DesignToJson(LoadDesign(SavedFile())) == DesignToJson(design));
    return 0;
}
