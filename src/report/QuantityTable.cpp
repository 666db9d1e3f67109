#include "QuantityTable.h"

#include "HtmlTable.h"
#include "ReportText.h"

QString QuantityTable(const std::vector<TQuantityRow>& rows)
{
    THtmlTable table{"Величина", "Обозначение", "Значение", "Единица"};
    for (const TQuantityRow& row : rows)
        table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Value), Html(row.Unit)});
    return table.Html();
}

QString WindingsTable(const std::vector<TWindingsRow>& rows)
{
    THtmlTable table{"Величина", "Обозначение", "НН", "ВН", "Единица"};
    for (const TWindingsRow& row : rows)
        table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Lv), ReportNumber(row.Hv), Html(row.Unit)});
    return table.Html();
}
