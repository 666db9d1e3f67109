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
