#include "ReferenceTables.h"

#include <atomic>
#include <cmath>

#include "DesignErrors.h"
#include "EnumNames.h"
#include "TableLookup.h"
#include "WindingValues.h"

// Generated from ReferenceTables.json at build time.
std::string_view BuiltInReferenceTablesText();

namespace {

using nlohmann::json;

constexpr std::string_view TablesFormat = "velkor-reference-tables";
constexpr int TablesVersion = 1;

[[noreturn]] void FailTables(const std::string& where, std::string_view what)
{
    throw EDesignError("Справочные таблицы, " + where + ": " + std::string(what) + ".");
}

bool IsFinite(const json& value)
{
    return value.is_number() && std::isfinite(value.get<double>());
}

void CheckConfidence(const std::string& where, const json& value)
{
    if (!value.is_string() || !ValueNamed(ConfidenceNames, value.get<std::string>()))
        FailTables(where, "ожидается Exact, High, Medium или Low");
}

// A field of a row: a number, a list of numbers, text, or {"default", "min", "max"} with, where
// the field comes from elsewhere than its table, its own "source" and "confidence".
void CheckField(const std::string& where, const json& value)
{
    if (IsFinite(value) || value.is_string())
        return;
    if (value.is_array()) {
        for (const json& item : value)
            if (!IsFinite(item))
                FailTables(where, "ожидается список чисел");
        return;
    }
    if (!value.is_object() || !value.contains("default"))
        FailTables(where, "ожидается число или {default, min, max}");
    for (const auto& [key, item] : value.items()) {
        if (key == "source" && item.is_string())
            continue;
        if (key == "confidence")
            CheckConfidence(where + "." + key, item);
        else if ((key != "default" && key != "min" && key != "max") || !IsFinite(item))
            FailTables(where + "." + key, "ожидается число");
    }
}

void CheckNode(const std::string& where, const json& node)
{
    if (!node.is_object())
        FailTables(where, "ожидается объект");
    for (const auto& [key, value] : node.items()) {
        if (key == "rows" || key == "cases" || key == "upTo")
            continue;
        if (key == "confidence") {
            CheckConfidence(where + ".confidence", value);
            continue;
        }
        CheckField(where + "." + key, value);
    }
    if (!node.contains("by"))
        return;
    if (!node.at("by").is_string())
        FailTables(where + ".by", "ожидается имя ключа");
    if (node.contains("cases")) {
        if (!node.at("cases").is_object() || node.at("cases").empty())
            FailTables(where + ".cases", "ожидается непустой объект");
        for (const auto& [key, value] : node.at("cases").items())
            CheckNode(where + ".cases." + key, value);
        return;
    }
    const json* rows = node.contains("rows") ? &node.at("rows") : nullptr;
    if (!rows || !rows->is_array() || rows->empty())
        FailTables(where + ".rows", "ожидается непустой список строк");
    double previous = -INFINITY;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::string at = where + ".rows[" + std::to_string(i) + "]";
        const json& row = (*rows)[i];
        if (!row.is_object() || !row.contains("upTo") || !IsFinite(row.at("upTo")))
            FailTables(at + ".upTo", "ожидается число");
        if (row.at("upTo").get<double>() <= previous)
            FailTables(at + ".upTo", "границы строк должны возрастать");
        previous = row.at("upTo").get<double>();
        CheckNode(at, row);
    }
}

double PositiveNumber(const json& node, const std::string& where, const char* key)
{
    const auto value = node.find(key);
    if (value == node.end() || !IsFinite(*value) || value->get<double>() <= 0)
        FailTables(where + "." + key, "ожидается положительное число");
    return value->get<double>();
}

TSteelData SteelOf(const std::string& grade, const json& node)
{
    const std::string where = "steels." + grade;
    if (!node.is_object())
        FailTables(where, "ожидается объект");
    TSteelData steel;
    steel.Grade = grade;
    steel.Source = node.value("source", "");
    const auto confidence = ValueNamed(ConfidenceNames, node.value("confidence", ""));
    if (!confidence)
        FailTables(where + ".confidence", "ожидается Exact, High, Medium или Low");
    steel.Confidence = *confidence;
    steel.Density = PositiveNumber(node, where, "Density");
    const json* rows = node.contains("rows") ? &node.at("rows") : nullptr;
    if (!rows || !rows->is_array() || rows->empty())
        FailTables(where + ".rows", "ожидается непустой список строк");
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::string at = where + ".rows[" + std::to_string(i) + "]";
        const json& row = (*rows)[i];
        if (!row.is_object())
            FailTables(at, "ожидается объект");
        const TSteelRow parsed{PositiveNumber(row, at, "Induction"),
                               PositiveNumber(row, at, "SpecificLoss"),
                               PositiveNumber(row, at, "SpecificPower"),
                               PositiveNumber(row, at, "JointLossStraight"),
                               PositiveNumber(row, at, "JointLossOblique"),
                               PositiveNumber(row, at, "JointPowerStraight"),
                               PositiveNumber(row, at, "JointPowerOblique")};
        if (!steel.Rows.empty() && parsed.Induction <= steel.Rows.back().Induction)
            FailTables(at + ".Induction", "индукции строк должны возрастать");
        steel.Rows.push_back(parsed);
    }
    return steel;
}

} // namespace

TReferenceTables::TReferenceTables(const json& data) : data_(data)
{
    static std::atomic<std::uint64_t> made{0};
    id_ = ++made;
    if (!data_.is_object() || data_.value("format", json()) != TablesFormat)
        FailTables("format", "это не файл справочных таблиц");
    if (data_.value("version", json()) != TablesVersion)
        FailTables("version", "ожидается версия " + std::to_string(TablesVersion));
    if (!data_.contains("tables") || !data_.at("tables").is_object())
        FailTables("tables", "ожидается объект");
    for (const auto& [name, table] : data_.at("tables").items())
        CheckNode("tables." + name, table);
    if (!data_.contains("steels") || !data_.at("steels").is_object() || data_.at("steels").empty())
        FailTables("steels", "ожидается непустой объект");
    for (const auto& [grade, steel] : data_.at("steels").items())
        steels_.push_back(SteelOf(grade, steel));
    for (TSteelData& steel : steels_)
        steel.Coefficients = NoLoadCoefficients(0);
}

const TSteelData& TReferenceTables::Steel(std::string_view grade) const
{
    for (const TSteelData& steel : steels_)
        if (steel.Grade == grade)
            return steel;
    throw EDesignError("Нет данных стали марки «" + std::string(grade) + "» в справочных таблицах.");
}

std::vector<std::string> TReferenceTables::SteelGrades() const
{
    std::vector<std::string> grades;
    for (const TSteelData& steel : steels_)
        grades.push_back(steel.Grade);
    return grades;
}

TNoLoadCoefficients TReferenceTables::NoLoadCoefficients(double ratedPower) const
{
    const TTableRow row = LookUpRow(*this, "T23", {{{"RatedPower", ratedPower}}, {}});
    const auto number = [&](std::string_view name) { return TableEntryOf(RowField(row, name)).Default; };
    TNoLoadCoefficients k;
    k.Cutting = number("Cutting");
    k.Burrs = number("Burrs");
    k.YokeShape = number("YokeShape");
    k.Pressing = number("Pressing");
    k.Restacking = number("Restacking");
    k.Corners = number("Corners");
    k.CuttingQ = number("CuttingQ");
    k.BurrsQ = number("BurrsQ");
    k.YokeShapeQ = number("YokeShapeQ");
    k.PressingQ = number("PressingQ");
    k.RestackingQ = number("RestackingQ");
    k.CornersQ = number("CornersQ");
    k.PlateWidthQ = number("PlateWidthQ");
    k.ObliqueJoints = number("ObliqueJoints");
    k.StraightLimbJoints = number("StraightLimbJoints");
    k.StraightYokeJoints = number("StraightYokeJoints");
    return k;
}

const TReferenceTables& BuiltInReferenceTables()
{
    static const TReferenceTables tables(json::parse(BuiltInReferenceTablesText()));
    return tables;
}

const TReferenceTables::TParsed& TReferenceTables::Parsed() const
{
    std::call_once(parsed_->Once, [this] {
        parsed_->Wires = RectangularWiresOf(*this);
        parsed_->RoundDiameters = RoundWireDiametersOf(*this);
        parsed_->EnamelWires = EnamelWiresOf(*this);
        parsed_->Interlayer = InterlayerRowsOf(*this);
    });
    return *parsed_;
}

const TRectangularWireTable& TReferenceTables::RectangularWires() const
{
    return Parsed().Wires;
}

const std::vector<double>& TReferenceTables::RoundWireDiameters() const
{
    return Parsed().RoundDiameters;
}

const std::vector<TRoundWire>& TReferenceTables::EnamelWires() const
{
    return Parsed().EnamelWires;
}

const std::vector<TInterlayerRow>& TReferenceTables::InterlayerRows() const
{
    return Parsed().Interlayer;
}
