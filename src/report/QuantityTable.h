#pragma once

#include <vector>

#include <QString>

#include "fields/RecordFields.h"

// One computed quantity as the report lists it.
struct TQuantityRow {
    QString Name;    // Russian
    QString Symbol;  // as the method writes it
    double Value = 0;
    QString Unit;    // empty for none
    int Decimals = -1;  // fixed decimals of a deviation; -1: five digits
};

// The quantity's row, its value given in the file's unit and shown in the quantity's own.
TQuantityRow Row(const TQuantity& quantity, double value);

template <class T>
TQuantityRow Row(const TFields<T>& fields, const T& record, const char* key)
{
    return Row(QuantityOf(fields, key), ValueOf(fields, record, key));
}

// The rows of the record's fields of those keys, in that order, but for those that do not
// apply to the winding's type: the record's own, or that of the winding it belongs to.
template <class T>
std::vector<TQuantityRow> Rows(const TFields<T>& fields, const T& record, std::initializer_list<const char*> keys,
                               TKinds kind = AnyKind)
{
    kind &= KindOf(record);
    std::vector<TQuantityRow> rows;
    rows.reserve(keys.size());
    for (const char* key : keys)
        if (KindsOf(fields, key) & kind)
            rows.push_back(Row(fields, record, key));
    return rows;
}

// The row of that field's quantity, its value taken from elsewhere, unless the field does not
// apply to the type of the winding the value stands for.
template <class T>
void AppendIfApplies(std::vector<TQuantityRow>& rows, const TFields<T>& fields, const char* key, double value,
                     TKinds kind)
{
    if (KindsOf(fields, key) & kind)
        rows.push_back(Row(QuantityOf(fields, key), value));
}

inline void Append(std::vector<TQuantityRow>& rows, const std::vector<TQuantityRow>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

// The table "Величина | Обозначение | Значение | Единица".
QString QuantityTable(const std::vector<TQuantityRow>& rows);

// One quantity of both windings, side by side.
struct TWindingsRow {
    QString Name;
    QString Symbol;
    double Lv = 0;
    double Hv = 0;
    QString Unit;
};

// The row of the quantity that both windings have, each value in the file's unit.
TWindingsRow Row(const TQuantity& quantity, double lv, double hv);

// The table "Величина | Обозначение | НН | ВН | Единица".
QString WindingsTable(const std::vector<TWindingsRow>& rows);

// The rows of the fields of those keys of a record that each winding has.
template <class T>
std::vector<TWindingsRow> WindingsRows(const TFields<T>& fields, const T& lv, const T& hv,
                                       std::initializer_list<const char*> keys)
{
    std::vector<TWindingsRow> rows;
    rows.reserve(keys.size());
    for (const char* key : keys)
        rows.push_back(Row(QuantityOf(fields, key), ValueOf(fields, lv, key), ValueOf(fields, hv, key)));
    return rows;
}
