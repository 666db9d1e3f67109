#include "DesignFileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include <simdjson.h>

#include "Design.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "IndentedJson.h"
#include "SystemErrorText.h"

std::function<void()> BeforeDesignFileRename;

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// A design file is some kilobytes; anything far larger is not one, and is not read into memory.
constexpr std::uintmax_t LargestFile = 16 * 1024 * 1024;
constexpr std::size_t DeepestNesting = 64;
// Links followed to the design they stand for before the path is taken as it is.
constexpr int LongestLinkChain = 40;

[[noreturn]] void FileFail(const fs::path& file, std::string_view what)
{
    throw EDesignFileError("Файл «" + file.string() + "»: " + std::string(what));
}

std::string SystemError()
{
    return SystemErrorText(errno);
}

simdjson::padded_string ReadAll(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        FileFail(file, "не удалось прочитать: " + SystemErrorText(error.value()));
    if (size > LargestFile)
        FileFail(file, "это не файл проекта: он слишком велик");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        FileFail(file, "не удалось открыть: " + SystemError());
    simdjson::padded_string text(size);
    in.read(text.data(), std::streamsize(size));
    if (std::size_t(in.gcount()) != size)
        FileFail(file, "не удалось прочитать целиком");
    return text;
}

// Builds the document as the parser reads it, refusing what the document itself would hide:
// nesting deeper than any design's, which keeps every later walk shallow, and a key given
// twice in one object, of which the parser would silently keep the last.
class TDocumentBuilder {
public:
    explicit TDocumentBuilder(const fs::path& file) : file_(file) {}

    json Document() { return std::move(root_); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name)
    {
        auto& object = levels_.back().Node->get_ref<json::object_t&>();
        const auto [at, added] = object.try_emplace(name);
        if (!added)
            FileFail(file_, "ключ " + PathTo(name) + " указан дважды");
        levels_.back().Key = std::move(name);
        value_ = &at->second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        throw error;
    }

private:
    struct TLevel {
        json* Node;
        std::string Key;  // the key being read, in an object
    };

    bool Add(json&& value)
    {
        Place(std::move(value));
        return true;
    }

    json* Place(json&& value)
    {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& node = *levels_.back().Node;
        if (node.is_array()) {
            node.get_ref<json::array_t&>().push_back(std::move(value));
            return &node.get_ref<json::array_t&>().back();
        }
        *value_ = std::move(value);
        return value_;
    }

    bool Open(json&& empty)
    {
        if (levels_.size() == DeepestNesting)
            FileFail(file_, "это не файл проекта: слишком глубокая вложенность");
        json* node = Place(std::move(empty));
        levels_.push_back({node, {}});
        return true;
    }

    bool Close()
    {
        levels_.pop_back();
        return true;
    }

    // As the stages' messages name a key: rating.RatedPower, lvWinding.candidates[0].Width.
    std::string PathTo(const std::string& name) const
    {
        std::string path;
        for (const TLevel& level : levels_) {
            if (&level == &levels_.back())
                break;
            const json& node = *level.Node;
            if (node.is_array()) {
                path += '[' + std::to_string(node.size() - 1) + ']';
            } else {
                if (!path.empty())
                    path += '.';
                path += level.Key;
            }
        }
        return "«" + (path.empty() ? name : path + "." + name) + "»";
    }

    const fs::path& file_;
    json root_;
    std::vector<TLevel> levels_;
    json* value_ = nullptr;
};

// The slow parser, kept for what the fast one refuses: its messages name the byte at fault, and
// it reads a few texts the fast one does not (integers beyond 64 bits).
json ParseTextSlowly(const fs::path& file, const std::string& text)
{
    try {
        TDocumentBuilder builder(file);
        json::sax_parse(text, &builder);
        return builder.Document();
    } catch (const json::parse_error& error) {
        if (error.byte >= text.size())
            FileFail(file, "файл обрывается: проект записан не полностью");
        FileFail(file, "это не файл JSON (ошибка в байте " + std::to_string(error.byte) + ")");
    } catch (const json::exception&) {
        FileFail(file, "это не файл проекта: в нем число вне допустимого диапазона");
    }
}

// The parsed text given to the builder in the order of the text, as the slow parser gives it,
// so that a key given twice and the nesting are found by one piece of code.
void Replay(const simdjson::dom::element& element, TDocumentBuilder& builder)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT:
        builder.start_object(0);
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
            std::string key(field.key);
            builder.key(key);
            Replay(field.value, builder);
        }
        builder.end_object();
        break;
    case element_type::ARRAY:
        builder.start_array(0);
        for (const simdjson::dom::element item : simdjson::dom::array(element))
            Replay(item, builder);
        builder.end_array();
        break;
    case element_type::STRING: {
        std::string value{std::string_view(element)};
        builder.string(value);
        break;
    }
    case element_type::INT64: {
        // As the slow parser reads them: a whole number from 0 up is unsigned.
        const std::int64_t value = element;
        if (value >= 0)
            builder.number_unsigned(json::number_unsigned_t(value));
        else
            builder.number_integer(value);
        break;
    }
    case element_type::UINT64:
        builder.number_unsigned(std::uint64_t(element));
        break;
    case element_type::DOUBLE:
        builder.number_float(double(element), {});
        break;
    case element_type::BOOL:
        builder.boolean(bool(element));
        break;
    case element_type::NULL_VALUE:
        builder.null();
        break;
    }
}

json ParseText(const fs::path& file, const simdjson::padded_string& text)
{
    // A parser of its own for each file: one kept would keep buffers of some times the largest
    // file read, and making one costs next to nothing.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS)
        return ParseTextSlowly(file, std::string(std::string_view(text)));
    TDocumentBuilder builder(file);
    Replay(root, builder);
    return builder.Document();
}

void WriteAll(int fd, const std::string& text, const fs::path& file)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FileFail(file, "не удалось сохранить: " + SystemError());
        written += std::size_t(n);
    }
    if (::fsync(fd) != 0)
        FileFail(file, "не удалось сохранить на диск: " + SystemError());
}

// The design a symbolic link stands for, so that saving writes that file and keeps the link.
fs::path LinkedFile(fs::path file)
{
    std::error_code error;
    for (int hop = 0; hop < LongestLinkChain; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(file, error)))
            return file;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            return file;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

// .NAME.PID.N.tmp beside the file. A name left by a save that was killed, even one of a
// process that had this one's number, is passed over for the next.
std::string TemporaryName(const fs::path& file)
{
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += file.filename().string();
    for (const std::string& part : {std::to_string(::getpid()), std::to_string(counter++)}) {
        name += '.';
        name += part;
    }
    name += ".tmp";
    return name;
}

constexpr int MostTemporaryNamesTried = 1000;

int CreateTemporaryBeside(const fs::path& file, fs::path& temporary)
{
    for (int tried = 0; tried < MostTemporaryNamesTried; ++tried) {
        temporary = file.parent_path() / TemporaryName(file);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

TDesign LoadDesign(const fs::path& file)
{
    const json document = ParseText(file, ReadAll(file));
    try {
        return DesignFromJson(document);
    } catch (const EDesignFileError& error) {
        FileFail(file, error.Message());
    }
}

void SaveDesign(const fs::path& file, const TDesign& design)
{
    // The text's room is kept for the next save.
    thread_local std::string text;
    text.clear();
    AppendIndentedJson(text, DesignToJson(design));
    text += '\n';
    const fs::path target = LinkedFile(file);
    fs::path temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0)
        FileFail(file, "не удалось сохранить: " + SystemError());
    try {
        try {
            WriteAll(fd, text, file);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            FileFail(file, "не удалось сохранить: " + SystemError());
        if (BeforeDesignFileRename)
            BeforeDesignFileRename();
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            FileFail(file, "не удалось сохранить: " + SystemError());
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The folder is not flushed after the rename. The new text reached the disk before it, so
    // after a power cut the folder holds the old design or the new one, either of them whole.
    // A flush would only keep the rename itself, and would add about a third to every save,
    // which the program makes after each stage.
}
