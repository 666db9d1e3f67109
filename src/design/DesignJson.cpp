#include "DesignJson.h"

namespace DesignJson {

[[noreturn]] void Fail(const std::string& key, std::string_view what)
{
    throw EDesignFileError(key + ": " + std::string(what));
}

json BoundToJson(double bound)
{
    return std::isnan(bound) ? json() : json(bound);
}

double BoundFrom(const TObject& o, std::string_view key)
{
    const json& value = o.Required(key);
    return value.is_null() ? std::nan("") : TObject::NumberOf(value, o.PathOf(key), TNumber::Any);
}

// The table values are most of a file: their objects are filled in the file's order of keys,
// each after the last, so that no key is searched for.
json RangeToJson(const TRange& range)
{
    json j = json::object();
    auto& o = j.get_ref<json::object_t&>();
    o.emplace_hint(o.end(), "Max", BoundToJson(range.Max));
    o.emplace_hint(o.end(), "Min", BoundToJson(range.Min));
    return j;
}

TRange RangeFrom(const TObject& o)
{
    return {BoundFrom(o, "Min"), BoundFrom(o, "Max")};
}

json ValueToJson(const TTableValue& v)
{
    json j = json::object();
    auto& o = j.get_ref<json::object_t&>();
    const auto add = [&o](const char* key, json value) { o.emplace_hint(o.end(), key, std::move(value)); };
    add("Confidence", NameOf(ConfidenceNames, v.Confidence));
    add("Default", v.Default);
    add("Key", v.Key);
    add("Name", v.Name);
    add("OutsideTable", v.OutsideTable);
    add("Overridden", v.Overridden);
    add("Recommended", RangeToJson(v.Recommended));
    add("ShownUnit", v.ShownUnit);
    add("Source", v.Source);
    add("Symbol", v.Symbol);
    add("Table", v.Table);
    add("Unit", v.FileUnit);
    add("Value", v.Value);
    return j;
}

TTableValue ValueFrom(const TObject& o)
{
    TTableValue v;
    v.Key = o.Text("Key");
    v.Symbol = o.Text("Symbol");
    v.Name = o.Text("Name");
    v.FileUnit = o.Text("Unit");
    // Shown as kept where the file names no unit of the program's to show it in.
    const TUnit* shown = o.Find("ShownUnit") ? FindScaledUnit(v.FileUnit, o.Text("ShownUnit")) : nullptr;
    v.ShownUnit = shown ? shown->Shown : v.FileUnit;
    v.Scale = shown ? shown->Scale : 1;
    v.Default = o.Number("Default");
    v.Value = o.Number("Value");
    v.Overridden = o.Flag("Overridden");
    v.Table = o.Text("Table");
    v.Source = o.Text("Source");
    v.Confidence = o.Enum("Confidence", ConfidenceNames);
    v.Recommended = RangeFrom(o.Object("Recommended"));
    v.OutsideTable = o.Flag("OutsideTable");
    return v;
}

json ValuesToJson(const std::vector<TTableValue>& values)
{
    json list = json::array();
    list.get_ref<json::array_t&>().reserve(values.size());
    for (const TTableValue& v : values)
        list.push_back(ValueToJson(v));
    return list;
}

std::vector<TTableValue> ValuesFrom(const TObject& o, std::string_view key)
{
    std::vector<TTableValue> values;
    ForEachObject(o, key, [&values](const TObject& v) { values.push_back(ValueFrom(v)); });
    return values;
}

json ChecksToJson(const TChecks& checks)
{
    json list = json::array();
    for (const TCheck& c : checks) {
        json& check = list.emplace_back();
        check["Key"] = c.Key;
        check["Level"] = NameOf(CheckLevelNames, c.Level);
        check["Message"] = c.Message();
    }
    return list;
}

TChecks ChecksFrom(const TObject& o, std::string_view key)
{
    TChecks checks;
    ForEachObject(o, key, [&checks](const TObject& c) {
        checks.push_back({c.Text("Key"), c.Enum("Level", CheckLevelNames), c.Text("Message")});
    });
    return checks;
}

} // namespace DesignJson
