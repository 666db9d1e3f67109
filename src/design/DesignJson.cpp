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

json RangeToJson(const TRange& range)
{
    return {{"Min", BoundToJson(range.Min)}, {"Max", BoundToJson(range.Max)}};
}

TRange RangeFrom(const TObject& o)
{
    return {BoundFrom(o, "Min"), BoundFrom(o, "Max")};
}

json ValueToJson(const TTableValue& v)
{
    return {{"Key", v.Key},
            {"Symbol", v.Symbol},
            {"Name", v.Name},
            {"Unit", v.Unit},
            {"Default", v.Default},
            {"Value", v.Value},
            {"Overridden", v.Overridden},
            {"Table", v.Table},
            {"Source", v.Source},
            {"Confidence", NameOf(ConfidenceNames, v.Confidence)},
            {"Recommended", RangeToJson(v.Recommended)},
            {"OutsideTable", v.OutsideTable}};
}

TTableValue ValueFrom(const TObject& o)
{
    TTableValue v;
    v.Key = o.Text("Key");
    v.Symbol = o.Text("Symbol");
    v.Name = o.Text("Name");
    v.Unit = o.Text("Unit");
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
    for (const TCheck& c : checks)
        list.push_back({{"Key", c.Key}, {"Level", NameOf(CheckLevelNames, c.Level)}, {"Message", c.Message}});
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

std::vector<double> NumbersFrom(const TObject& o, std::string_view key, TNumber rule)
{
    const json& list = o.Array(key);
    std::vector<double> numbers;
    for (std::size_t i = 0; i < list.size(); ++i)
        numbers.push_back(TObject::NumberOf(list[i], o.PathOf(key) + "[" + std::to_string(i) + "]", rule));
    return numbers;
}

} // namespace DesignJson
