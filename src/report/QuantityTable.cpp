#include "QuantityTable.h"

#include "HtmlTable.h"
#include "ReportText.h"

namespace {

// "Плотность тока обмотки НН": a row begins with a capital.
QString Capitalised(const char* name)
{
    QString text = QString::fromUtf8(name);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A deviation to its decimals, any other figure as the report writes it; a true minus sign.
QString Figure(const TQuantityRow& row)
{
    if (row.Decimals < 0)
        return ReportNumber(row.Value);
    const TQuantity shown{"", "", Units::None, 5, row.Decimals};
    return QString::fromStdString(ShownNumber(shown, row.Value, ReportDecimalMark));
}

}  // namespace

TQuantityRow Row(const TQuantity& quantity, double value)
{
    return {Capitalised(quantity.Name), QString::fromUtf8(quantity.Symbol), quantity.Shown(value),
            QString::fromUtf8(quantity.Unit.Shown), quantity.Decimals};
}

TWindingsRow Row(const TQuantity& quantity, double lv, double hv)
{
    return {Capitalised(quantity.Name), QString::fromUtf8(quantity.Symbol), quantity.Shown(lv), quantity.Shown(hv),
            QString::fromUtf8(quantity.Unit.Shown)};
}

QString QuantityTable(const std::vector<TQuantityRow>& rows)
{
    THtmlTable table{"Величина", "Обозначение", "Значение", "Единица"};
    for (const TQuantityRow& row : rows)
        table.AddRow({Html(row.Name), Html(row.Symbol), Figure(row), Html(row.Unit)});
    return table.Html();
}

QString WindingsTable(const std::vector<TWindingsRow>& rows)
{
    THtmlTable table{"Величина", "Обозначение", "НН", "ВН", "Единица"};
    for (const TWindingsRow& row : rows)
        table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Lv), ReportNumber(row.Hv), Html(row.Unit)});
    return table.Html();
}
