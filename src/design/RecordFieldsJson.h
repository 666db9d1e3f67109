#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "DesignJson.h"

// A stage record's numbers and counts in the design file, each under its member's name, listed
// once for both directions.
namespace DesignJson {

template <class T>
struct TFields {
    std::initializer_list<std::pair<const char*, double T::*>> Numbers;
    std::initializer_list<std::pair<const char*, int T::*>> Counts = {};
};

template <class T>
void Write(json& j, const T& record, const TFields<T>& fields)
{
    for (const auto& [name, member] : fields.Numbers)
        j[name] = record.*member;
    for (const auto& [name, member] : fields.Counts)
        j[name] = record.*member;
}

template <class T>
void Read(const TObject& o, T& record, const TFields<T>& fields)
{
    for (const auto& [name, member] : fields.Numbers)
        record.*member = o.Number(name);
    for (const auto& [name, member] : fields.Counts)
        record.*member = o.Count(name);
}

// A record of numbers and counts as an object of its own.
template <class T>
json RecordToJson(const T& record, const TFields<T>& fields)
{
    json j = json::object();
    Write(j, record, fields);
    return j;
}

template <class T>
T RecordFrom(const TObject& o, const TFields<T>& fields)
{
    T record;
    Read(o, record, fields);
    return record;
}

template <class Element>
json ListToJson(const std::vector<Element>& list, json (*write)(const Element&))
{
    json j = json::array();
    j.get_ref<json::array_t&>().reserve(list.size());
    for (const Element& element : list)
        j.push_back(write(element));
    return j;
}

template <class Element>
std::vector<Element> ListFrom(const TObject& o, std::string_view key, Element (*read)(const TObject&))
{
    std::vector<Element> list;
    list.reserve(o.Array(key).size());
    ForEachObject(o, key, [&list, read](const TObject& element) { list.push_back(read(element)); });
    return list;
}

} // namespace DesignJson
