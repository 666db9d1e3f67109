#include "DesignFileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "Design.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "SystemErrorText.h"

std::function<void()> BeforeDesignFileRename;

namespace {

using json = nlohmann::json;

// A design file is some kilobytes; anything far larger is not one, and is not read into memory.
constexpr std::uintmax_t LargestFile = 16 * 1024 * 1024;
constexpr int DeepestNesting = 64;

// ---- Files

[[noreturn]] void FileFail(const std::filesystem::path& file, std::string_view what)
{
    throw EDesignFileError("Файл «" + file.string() + "»: " + std::string(what));
}

std::string SystemError()
{
    return SystemErrorText(errno);
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        FileFail(file, "не удалось прочитать: " + SystemErrorText(error.value()));
    if (size > LargestFile)
        FileFail(file, "это не файл проекта: он слишком велик");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        FileFail(file, "не удалось открыть: " + SystemError());
    std::string text(size, '\0');
    in.read(text.data(), std::streamsize(size));
    if (std::size_t(in.gcount()) != size)
        FileFail(file, "не удалось прочитать целиком");
    return text;
}

// Past the closing quote of the string that opens at p, whose escaped bytes may be quotes;
// end where it does not close.
const char* PastString(const char* p, const char* end)
{
    while (++p < end) {
        p += std::strcspn(p, "\"\\");
        if (p >= end)
            return end;
        if (*p == '"')
            return p + 1;
        if (*p == '\\')
            ++p;  // to the escaped byte
    }
    return end;
}

// Nesting this deep is never a design, and refusing it keeps every walk through the document
// shallow. Counting brackets is quick but blind to what is not JSON at all, so a text it finds
// too deep is parsed again with the parser's own depth, which says which fault comes first.
// strcspn leaps over the runs between brackets and quotes; it also stops at a zero byte, which
// is then stepped over like any other.
bool MaybeTooDeep(const std::string& text)
{
    int depth = 0;
    const char* p = text.c_str();
    const char* const end = p + text.size();
    while (p < end) {
        p += std::strcspn(p, "\"[]{}");
        if (p >= end)
            break;
        if (*p == '"') {
            p = PastString(p, end);
            continue;
        }
        if (*p == '[' || *p == '{') {
            if (++depth > DeepestNesting)
                return true;
        } else if (*p == ']' || *p == '}') {
            --depth;
        }
        ++p;
    }
    return false;
}

json ParseText(const std::filesystem::path& file, const std::string& text)
{
    const json::parser_callback_t shallow = [&file](int depth, json::parse_event_t, json&) {
        if (depth > DeepestNesting)
            FileFail(file, "это не файл проекта: слишком глубокая вложенность");
        return true;
    };
    try {
        return MaybeTooDeep(text) ? json::parse(text, shallow) : json::parse(text);
    } catch (const json::parse_error& error) {
        if (error.byte >= text.size())
            FileFail(file, "файл обрывается: проект записан не полностью");
        FileFail(file, "это не файл JSON (ошибка в байте " + std::to_string(error.byte) + ")");
    } catch (const json::exception&) {
        FileFail(file, "это не файл проекта: в нем число вне допустимого диапазона");
    }
}

void WriteAll(int fd, const std::string& text, const std::filesystem::path& temporary)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FileFail(temporary, "не удалось записать: " + SystemError());
        written += std::size_t(n);
    }
    if (::fsync(fd) != 0)
        FileFail(temporary, "не удалось записать на диск: " + SystemError());
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& file)
{
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += file.filename().string();
    for (const unsigned part : {unsigned(::getpid()), unsigned(counter++)}) {
        name += '.';
        name += std::to_string(part);
    }
    name += ".tmp";
    return file.parent_path() / name;
}

} // namespace

TDesign LoadDesign(const std::filesystem::path& file)
{
    const std::string text = ReadAll(file);
    const json document = ParseText(file, text);
    try {
        return DesignFromJson(document);
    } catch (const EDesignFileError& error) {
        FileFail(file, error.Message());
    }
}

void SaveDesign(const std::filesystem::path& file, const TDesign& design)
{
    const std::string text = DesignToJson(design).dump(2) + "\n";
    const std::filesystem::path temporary = TemporaryBeside(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        FileFail(file, "не удалось сохранить: " + SystemError());
    try {
        try {
            WriteAll(fd, text, temporary);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            FileFail(temporary, "не удалось записать: " + SystemError());
        if (BeforeDesignFileRename)
            BeforeDesignFileRename();
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            FileFail(file, "не удалось сохранить: " + SystemError());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // The folder is not flushed after the rename. The new text reached the disk before it, so
    // after a power cut the folder holds the old design or the new one, either of them whole.
    // A flush would only keep the rename itself, and would add about a third to every save,
    // which the program makes after each stage.
}
