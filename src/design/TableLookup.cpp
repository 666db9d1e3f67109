#include "TableLookup.h"

#include "DesignErrors.h"
#include "ReferenceTables.h"

namespace {

using nlohmann::json;

[[noreturn]] void FailLookup(std::string_view table, const std::string& what)
{
    throw EDesignError("Справочная таблица " + std::string(table) + ": " + what + ".");
}

// The first row whose upper bound is at or above the key; the last row, marked, above them all.
const json& RowByRange(const json& rows, double key, bool& outside)
{
    for (const json& row : rows)
        if (key <= row.at("upTo").get<double>())
            return row;
    outside = true;
    return rows.back();
}

} // namespace

TTableRow LookUpRow(const TReferenceTables& tables, std::string_view table, const TRowKeys& keys)
{
    const json& all = tables.Data().at("tables");
    const auto found = all.find(table);
    if (found == all.end())
        FailLookup(table, "нет такой таблицы");

    TTableRow row{std::string(table), {&*found}, false};
    while (row.Path.back()->contains("by")) {
        const json& node = *row.Path.back();
        const std::string by = node.at("by").get<std::string>();
        if (node.contains("cases")) {
            const auto name = keys.Names.find(by);
            if (name == keys.Names.end())
                FailLookup(table, "не задан ключ " + by);
            const auto chosen = node.at("cases").find(name->second);
            if (chosen == node.at("cases").end())
                FailLookup(table, "нет строки для «" + name->second + "»");
            row.Path.push_back(&*chosen);
        } else {
            const auto number = keys.Numbers.find(by);
            if (number == keys.Numbers.end())
                FailLookup(table, "не задан ключ " + by);
            row.Path.push_back(&RowByRange(node.at("rows"), number->second, row.Outside));
        }
    }
    return row;
}

const json& RowField(const TTableRow& row, std::string_view name)
{
    for (auto node = row.Path.rbegin(); node != row.Path.rend(); ++node) {
        const auto field = (*node)->find(name);
        if (field != (*node)->end())
            return *field;
    }
    FailLookup(row.Table, "нет значения " + std::string(name));
}

TTableEntry TableEntryOf(const json& field)
{
    if (field.is_number())
        return {field.get<double>(), {}};
    TTableEntry entry{field.at("default").get<double>(), {}};
    if (field.contains("min"))
        entry.Recommended.Min = field.at("min").get<double>();
    if (field.contains("max"))
        entry.Recommended.Max = field.at("max").get<double>();
    return entry;
}
