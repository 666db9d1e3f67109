#pragma once

#include <vector>

#include <QString>

// One computed quantity as the report lists it.
struct TQuantityRow {
    QString Name;    // Russian
    QString Symbol;  // as the method writes it
    double Value = 0;
    QString Unit;    // empty for none
};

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

// The table "Величина | Обозначение | НН | ВН | Единица".
QString WindingsTable(const std::vector<TWindingsRow>& rows);
