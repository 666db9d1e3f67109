#include "BatchTable.h"

#include <fstream>
#include <iterator>
#include <set>

namespace {

// A table far larger than any study is not one, and is not read into memory.
constexpr std::uintmax_t LargestTable = 512 * 1024 * 1024;

// The records of a CSV text, each with the line it begins on; blank lines are none.
std::vector<TCsvRecord> Records(const std::string& text, const std::filesystem::path& file)
{
    std::vector<TCsvRecord> records;
    int line = 1;
    std::size_t at = 0;
    if (text.starts_with("\xEF\xBB\xBF"))
        at = 3;  // a byte order mark, as some spreadsheets write
    while (at < text.size()) {
        TCsvRecord record{line, {}};
        std::string cell;
        bool ended = false;
        while (!ended) {
            if (at < text.size() && text[at] == '"') {
                const int opened = line;
                for (++at;; ++at) {
                    if (at >= text.size())
                        throw EBatchTableError("Таблица «" + file.string() + "», строка " + std::to_string(opened) +
                                               ": кавычка не закрыта");
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            cell += '"';
                            ++at;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    if (text[at] == '\n')
                        ++line;
                    cell += text[at];
                }
            }
            const std::size_t end = text.find_first_of(",\n", at);
            std::string_view rest(text.data() + at, (end == std::string::npos ? text.size() : end) - at);
            if (rest.ends_with('\r'))
                rest.remove_suffix(1);
            cell += rest;
            record.Cells.push_back(std::move(cell));
            cell.clear();
            at = end == std::string::npos ? text.size() : end + 1;
            if (end == std::string::npos || text[end] == '\n') {
                ended = true;
                ++line;
            }
        }
        if (!(record.Cells.size() == 1 && record.Cells[0].empty()))
            records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

std::vector<TCsvRecord> ReadCsv(const std::filesystem::path& file)
{
    const std::string table = "Таблица «" + file.string() + "»";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        throw EBatchTableError(table + ": не удалось прочитать");
    if (size > LargestTable)
        throw EBatchTableError(table + ": это не таблица расчета: она слишком велика");
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && !in)
        throw EBatchTableError(table + ": не удалось прочитать");

    return Records(text, file);
}

std::string CsvCell(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::vector<TBatchRow> ReadBatchTable(const std::filesystem::path& file)
{
    const std::string table = "Таблица «" + file.string() + "»";
    std::vector<TCsvRecord> records = ReadCsv(file);
    if (records.empty())
        throw EBatchTableError(table + ": таблица пуста");
    const std::vector<std::string>& header = records.front().Cells;
    std::set<std::string> seen;
    std::size_t nameColumn = header.size();
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (!seen.insert(header[column]).second)
            throw EBatchTableError(table + ": столбец «" + header[column] + "» указан дважды");
        if (header[column] == "name")
            nameColumn = column;
    }
    if (nameColumn == header.size())
        throw EBatchTableError(table + ": в первой строке нет столбца «name» с именами проектов");

    std::vector<TBatchRow> rows;
    rows.reserve(records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        TCsvRecord& record = records[r];
        TBatchRow row{record.Line, {}, {}};
        if (record.Cells.size() > header.size())
            throw EBatchTableError(table + ", строка " + std::to_string(record.Line) + ": ячеек больше, чем столбцов (" +
                                   std::to_string(record.Cells.size()) + " и " + std::to_string(header.size()) + ")");
        for (std::size_t column = 0; column < record.Cells.size(); ++column) {
            if (column == nameColumn)
                row.Name = std::move(record.Cells[column]);
            else if (!record.Cells[column].empty())
                row.Cells.emplace_back(header[column], std::move(record.Cells[column]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
