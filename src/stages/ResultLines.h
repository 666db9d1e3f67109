#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "Checks.h"
#include "fields/RecordFields.h"

class QGridLayout;
class QLabel;

// The types of the windings a column shows: the window's own, for the lines of no side, and
// each side's.
struct TKindsShown {
    TKinds Own = AnyKind;
    TKinds Lv = AnyKind;
    TKinds Hv = AnyKind;
};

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
        TKinds Kinds = AnyKind;                 // the winding types it applies to

        TLine(const char* name, const TQuantity& quantity, const char* checkKey = "")
            : Name(name), Quantity(quantity), CheckKey(checkKey)
        {
        }
        TLine(std::string name, const char* key, const TQuantity& quantity, TWindingSide side, const char* checkKey,
              TKinds kinds)
            : Name(std::move(name)), Key(key), Quantity(quantity), Side(side), CheckKey(checkKey), Kinds(kinds)
        {
        }
    };

    TResultLines(const QString& heading, const std::vector<TLine>& lines, QWidget* parent = nullptr);

    // A control of its own with its caption, before the line of that index.
    void AddControl(int beforeLine, const QString& caption, QWidget* control);

    // The values in the order of the lines, in the file's units, with the checks beside them;
    // the warnings that belong to no line stand under them. No values: blank boxes. A line that
    // does not apply to the winding's type is left out.
    void Show(const std::vector<double>& values, const TChecks& checks = {}, const TKindsShown& kinds = {});

private:
    struct TShown {
        QLabel* Caption;
        QLabel* Value;
        QLabel* Unit;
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
    return {key, key, QuantityOf(fields, key), TWindingSide::None, checkKey, KindsOf(fields, key)};
}

// A line of the quantity of that record's field, its value taken from elsewhere; of a side, one
// that the side's winding type decides whether it applies.
template <class T>
TResultLines::TLine Line(const char* name, const TFields<T>& fields, const char* key,
                         TWindingSide side = TWindingSide::None)
{
    return {name, "", QuantityOf(fields, key), side, "", KindsOf(fields, key)};
}

// A line of one winding's record, named "LvBasicLoss", "HvBasicLoss".
template <class T>
TResultLines::TLine Line(const TFields<T>& fields, TWindingSide side, const char* key, const char* checkKey = "")
{
    return {(side == TWindingSide::Lv ? "Lv" : "Hv") + std::string(key), key, QuantityOf(fields, key), side, checkKey,
            KindsOf(fields, key)};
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
