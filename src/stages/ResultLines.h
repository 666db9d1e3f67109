#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "Checks.h"
#include "fields/RecordFields.h"

class QGridLayout;
class QLabel;

// A column of values, each a caption, a value box, its unit and the check made on it: a stage's
// results, or the values it takes from the stages before it.
class TResultLines : public QWidget {
    Q_OBJECT

public:
    struct TLine {
        std::string Name;                       // the value box's
        const char* Key = "";                   // the field's in its record; "" for a line of its own
        TQuantity Quantity;                     // its caption "name  symbol=" and its shown unit
        TWindingSide Side = TWindingSide::None;  // the winding of a record that each has
        const char* CheckKey = "";              // the check shown beside the value; "" for none

        TLine(const char* name, const TQuantity& quantity, const char* checkKey = "")
            : Name(name), Quantity(quantity), CheckKey(checkKey)
        {
        }
        TLine(std::string name, const char* key, const TQuantity& quantity, TWindingSide side, const char* checkKey)
            : Name(std::move(name)), Key(key), Quantity(quantity), Side(side), CheckKey(checkKey)
        {
        }
    };

    TResultLines(const QString& heading, const std::vector<TLine>& lines, QWidget* parent = nullptr);

    // A control of its own with its caption, before the line of that index.
    void AddControl(int beforeLine, const QString& caption, QWidget* control);

    // The values in the order of the lines, in the file's units, with the checks beside them;
    // the warnings that belong to no line stand under them. No values: blank boxes.
    void Show(const std::vector<double>& values, const TChecks& checks = {});

private:
    struct TShown {
        QLabel* Value;
        QLabel* Check;
    };

    std::vector<TLine> lines_;
    std::vector<TShown> shown_;
    QGridLayout* grid_;
    QLabel* otherChecks_;
};

// A line of the record's field of that key, named after it.
template <class T>
TResultLines::TLine Line(const TFields<T>& fields, const char* key, const char* checkKey = "")
{
    return {key, key, QuantityOf(fields, key), TWindingSide::None, checkKey};
}

// A line of the quantity of that record's field, its value taken from elsewhere.
template <class T>
TResultLines::TLine Line(const char* name, const TFields<T>& fields, const char* key)
{
    return {name, QuantityOf(fields, key)};
}

// A line of one winding's record, named "LvBasicLoss", "HvBasicLoss".
template <class T>
TResultLines::TLine Line(const TFields<T>& fields, TWindingSide side, const char* key, const char* checkKey = "")
{
    return {(side == TWindingSide::Lv ? "Lv" : "Hv") + std::string(key), key, QuantityOf(fields, key), side, checkKey};
}

template <class T>
struct TFieldSource {
    const TFields<T>& Fields;
    const T& Record;
    TWindingSide Side = TWindingSide::None;
};

template <class T>
TFieldSource<T> Source(const TFields<T>& fields, const T& record, TWindingSide side = TWindingSide::None)
{
    return {fields, record, side};
}

template <class T>
std::optional<double> FindValue(const TFieldSource<T>& source, const TResultLines::TLine& line)
{
    return line.Side == source.Side && *line.Key ? FindValue(source.Fields, source.Record, line.Key) : std::nullopt;
}

// The values of the lines, each read from the first of the records of its side that has its key.
template <class... T>
std::vector<double> ValuesOf(const std::vector<TResultLines::TLine>& lines, const TFieldSource<T>&... sources)
{
    std::vector<double> values;
    values.reserve(lines.size());
    for (const TResultLines::TLine& line : lines) {
        std::optional<double> value;
        ((value = value ? value : FindValue(sources, line)), ...);
        if (!value)
            throw std::logic_error("no field " + line.Name);
        values.push_back(*value);
    }
    return values;
}
