#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Quantity.h"
#include "windings/WindingForms.h"

// A record's fields, each listed once: its key in the design file (the member's name), the
// member, and the quantity it holds. The design file reads and writes them; the windows, the
// report and the overview take their names, symbols and units from them.

// The winding types a field applies to, a bit 1 << TWindingKind each: a record of another type
// holds no figure there, and the windows and the report leave the field out.
using TKinds = unsigned;
inline constexpr TKinds AnyKind = ~0u;

constexpr TKinds Only(std::initializer_list<TWindingKind> kinds)
{
    TKinds bits = 0;
    for (const TWindingKind kind : kinds)
        bits |= 1u << int(kind);
    return bits;
}

template <class T, class V>
struct TField {
    const char* Key;
    V T::*Member;
    TQuantity Quantity = {};
    TKinds Kinds = AnyKind;
};

// The type of a winding's record; any for a record of no winding type.
template <class T>
TKinds KindOf(const T& record)
{
    if constexpr (requires { { record.Kind } -> std::convertible_to<TWindingKind>; })
        return Only({record.Kind});
    else
        return AnyKind;
}

template <class T>
struct TFields {
    std::initializer_list<TField<T, double>> Numbers;
    std::initializer_list<TField<T, int>> Counts = {};
};

// The quantity and the value of the field of that key, in the file's unit; nothing where the
// record has no such field.
template <class T>
const TQuantity* FindQuantity(const TFields<T>& fields, std::string_view key)
{
    for (const auto& field : fields.Numbers)
        if (key == field.Key)
            return &field.Quantity;
    for (const auto& field : fields.Counts)
        if (key == field.Key)
            return &field.Quantity;
    return nullptr;
}

// The winding types the field of that key applies to; none for a key of no field.
template <class T>
TKinds KindsOf(const TFields<T>& fields, std::string_view key)
{
    for (const auto& field : fields.Numbers)
        if (key == field.Key)
            return field.Kinds;
    for (const auto& field : fields.Counts)
        if (key == field.Key)
            return field.Kinds;
    return 0;
}

template <class T>
std::optional<double> FindValue(const TFields<T>& fields, const T& record, std::string_view key)
{
    for (const auto& field : fields.Numbers)
        if (key == field.Key)
            return record.*field.Member;
    for (const auto& field : fields.Counts)
        if (key == field.Key)
            return double(record.*field.Member);
    return std::nullopt;
}

// The same where the caller names a field the record has: another key is a fault of its list.
template <class T>
const TQuantity& QuantityOf(const TFields<T>& fields, std::string_view key)
{
    if (const TQuantity* quantity = FindQuantity(fields, key))
        return *quantity;
    throw std::logic_error("no field " + std::string(key));
}

template <class T>
double ValueOf(const TFields<T>& fields, const T& record, std::string_view key)
{
    if (const std::optional<double> value = FindValue(fields, record, key))
        return *value;
    throw std::logic_error("no field " + std::string(key));
}
