#pragma once

// The pieces of the design file that every stage's part of it uses: the reader of one object,
// which names the key at fault in its message, and the table values, ranges and checks.

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Checks.h"
#include "DesignErrors.h"
#include "Domain.h"
#include "EnumNames.h"
#include "TableValue.h"

namespace DesignJson {

using nlohmann::json;

// Raises EDesignFileError: "key: what".
[[noreturn]] void Fail(const std::string& key, std::string_view what);

enum class TNumber { Any, Positive, NonNegative };

// One object of the file, with the path that names its keys in messages. The path of a key
// is only spelt out for a message: reading a whole file asks for thousands of keys.
class TObject {
public:
    TObject(const json& node, std::string path) : node_(node), path_(std::move(path))
    {
        if (!node_.is_object())
            Fail(path_, "ожидается объект");
    }

    std::string PathOf(std::string_view key) const
    {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    const json* Find(std::string_view key) const
    {
        const auto found = node_.find(key);
        return found == node_.end() ? nullptr : &*found;
    }

    const json& Required(std::string_view key) const
    {
        const json* found = Find(key);
        if (!found)
            Fail(PathOf(key), "ключ отсутствует");
        return *found;
    }

    TObject Object(std::string_view key) const { return {Required(key), PathOf(key)}; }

    double Number(std::string_view key, TNumber rule = TNumber::Any) const
    {
        return NumberAt(Required(key), key, rule);
    }

    // A number within its declared domain.
    double Number(std::string_view key, const TDomain& domain) const
    {
        const double number = Number(key);
        if (const std::string fault = DomainFault(domain, number); !fault.empty())
            Fail(PathOf(key), fault);
        return number;
    }

    double Number(std::string_view key, TNumber rule, double fallback) const
    {
        const json* found = Find(key);
        return found ? NumberAt(*found, key, rule) : fallback;
    }

    std::string Text(std::string_view key) const
    {
        const json& value = Required(key);
        if (!value.is_string())
            Fail(PathOf(key), "ожидается текст");
        return value.get_ref<const std::string&>();
    }

    bool Flag(std::string_view key) const
    {
        const json& value = Required(key);
        if (!value.is_boolean())
            Fail(PathOf(key), "ожидается true или false");
        return value.get<bool>();
    }

    // A whole number from 0 up, as counts of turns, layers and parallels are.
    int Count(std::string_view key) const
    {
        const double number = Number(key, TNumber::NonNegative);
        if (number != std::floor(number) || number > 1e9)
            Fail(PathOf(key), "ожидается целое неотрицательное число");
        return int(number);
    }

    template <class E, std::size_t N>
    E Enum(std::string_view key, const TEnumName<E> (&names)[N]) const
    {
        return EnumAt(Required(key), key, names);
    }

    template <class E, std::size_t N>
    E Enum(std::string_view key, const TEnumName<E> (&names)[N], E fallback) const
    {
        const json* found = Find(key);
        return found ? EnumAt(*found, key, names) : fallback;
    }

    const json& Array(std::string_view key) const
    {
        const json& value = Required(key);
        if (!value.is_array())
            Fail(PathOf(key), "ожидается список");
        return value;
    }

    const json& Node() const { return node_; }

    static double NumberOf(const json& value, const std::string& path, TNumber rule)
    {
        if (const char* fault = NumberFault(value, rule))
            Fail(path, fault);
        return value.get<double>();
    }

    // What keeps the value from being a number by the rule; nullptr when nothing does.
    static const char* NumberFault(const json& value, TNumber rule)
    {
        if (!value.is_number())
            return "ожидается число";
        const double number = value.get<double>();
        if (rule == TNumber::Positive && !(number > 0))
            return "ожидается положительное число";
        if (rule == TNumber::NonNegative && !(number >= 0))
            return "ожидается неотрицательное число";
        if (!std::isfinite(number))
            return "число вне допустимого диапазона";
        return nullptr;
    }

private:
    double NumberAt(const json& value, std::string_view key, TNumber rule) const
    {
        if (const char* fault = NumberFault(value, rule))
            Fail(PathOf(key), fault);
        return value.get<double>();
    }

    template <class E, std::size_t N>
    E EnumAt(const json& value, std::string_view key, const TEnumName<E> (&names)[N]) const
    {
        if (value.is_string())
            if (const auto found = ValueNamed(names, value.get_ref<const std::string&>()))
                return *found;
        std::string expected = "ожидается одно из:";
        for (const auto& name : names)
            expected += std::string(name.Name == names[0].Name ? " " : ", ") + std::string(name.Name);
        Fail(PathOf(key), expected);
    }

    const json& node_;
    std::string path_;
};

// Each element of a list of objects, with its index in the path.
template <class Read>
void ForEachObject(const TObject& o, std::string_view key, Read read)
{
    const json& list = o.Array(key);
    for (std::size_t i = 0; i < list.size(); ++i)
        read(TObject(list[i], o.PathOf(key) + "[" + std::to_string(i) + "]"));
}

// A bound of a range, or a limit, that may be open (NaN): null in the file.
json BoundToJson(double bound);
double BoundFrom(const TObject& o, std::string_view key);

json RangeToJson(const TRange& range);
TRange RangeFrom(const TObject& o);

json ValueToJson(const TTableValue& value);
TTableValue ValueFrom(const TObject& o);
json ValuesToJson(const std::vector<TTableValue>& values);
std::vector<TTableValue> ValuesFrom(const TObject& o, std::string_view key);

json ChecksToJson(const TChecks& checks);
TChecks ChecksFrom(const TObject& o, std::string_view key);

} // namespace DesignJson
