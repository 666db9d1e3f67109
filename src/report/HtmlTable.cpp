#include "HtmlTable.h"

THtmlTable::THtmlTable(std::initializer_list<QString> headings) : headings_(headings) {}

void THtmlTable::SetWidths(std::initializer_list<int> percents)
{
    widths_ = percents;
}

void THtmlTable::AddRow(const QStringList& cells, bool marked)
{
    rows_ += marked ? "<tr class=\"marked\">" : "<tr>";
    for (const QString& cell : cells)
        rows_ += "<td>" + cell + "</td>";
    rows_ += "</tr>\n";
}

QString THtmlTable::Html() const
{
    QString html = "<table width=\"100%\"><thead><tr>";
    for (qsizetype i = 0; i < headings_.size(); ++i) {
        const bool sized = i < qsizetype(widths_.size());
        html += (sized ? "<th width=\"" + QString::number(widths_[i]) + "%\">" : QString("<th>")) + headings_[i] +
                "</th>";
    }
    return html + "</tr></thead><tbody>\n" + rows_ + "</tbody></table>\n";
}
