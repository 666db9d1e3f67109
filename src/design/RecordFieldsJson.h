#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "DesignJson.h"
#include "fields/RecordFields.h"

// A stage record's numbers and counts in the design file, each under its key, from the record's
// one list of fields for both directions.
namespace DesignJson {

template <class T>
void Write(json& j, const T& record, const TFields<T>& fields)
{
    for (const auto& field : fields.Numbers)
        j[field.Key] = record.*field.Member;
    for (const auto& field : fields.Counts)
        j[field.Key] = record.*field.Member;
}

template <class T>
void Read(const TObject& o, T& record, const TFields<T>& fields)
{
    for (const auto& field : fields.Numbers)
        record.*field.Member = o.Number(field.Key);
    for (const auto& field : fields.Counts)
        record.*field.Member = o.Count(field.Key);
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
