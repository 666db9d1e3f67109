#pragma once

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
        const char* Name;            // the value box's: the field's key
        TQuantity Quantity;          // its caption "name  symbol=" and its shown unit
        const char* CheckKey = "";   // the check shown beside the value; "" for none

        TLine(const char* name, const TQuantity& quantity, const char* checkKey = "")
            : Name(name), Quantity(quantity), CheckKey(checkKey)
        {
        }
        // A caption written out whole, in a unit shown as kept.
        TLine(const char* name, const char* caption, const char* unit, const char* checkKey)
            : Name(name), Quantity{"", caption, {unit, unit, 1}}, CheckKey(checkKey)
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

// A line of the record's field of that key.
template <class T>
TResultLines::TLine Line(const TFields<T>& fields, const char* key, const char* checkKey = "")
{
    return {key, QuantityOf(fields, key), checkKey};
}

template <class T>
struct TFieldSource {
    const TFields<T>& Fields;
    const T& Record;
};

template <class T>
TFieldSource<T> Source(const TFields<T>& fields, const T& record)
{
    return {fields, record};
}

// The values of the lines, each read from the first of the records that has its key.
template <class... T>
std::vector<double> ValuesOf(const std::vector<TResultLines::TLine>& lines, const TFieldSource<T>&... sources)
{
    std::vector<double> values;
    values.reserve(lines.size());
    for (const TResultLines::TLine& line : lines) {
        std::optional<double> value;
        ((value = value ? value : FindValue(sources.Fields, sources.Record, line.Name)), ...);
        if (!value)
            throw std::logic_error(std::string("no field ") + line.Name);
        values.push_back(*value);
    }
    return values;
}
