#include "HtmlTable.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

// A number as ReportNumber writes it, signed as a tap is, its thousands apart by narrow spaces as
// sums of money are, maybe in bold as a total is, and nothing else in the cell.
const QRegularExpression PlainNumber("^(<b>)?[-−+]?\\d+(\u202F\\d{3})*(,\\d+)?(</b>)?$");
// A number and the unit after it; a slash or a dot inside a unit.
const QRegularExpression NumberThenUnit("(\\d) (?=[^\\s<\\d])");
const QRegularExpression UnitJoint("(?<=[^\\s<>\\d])([/·])(?=[^\\s<>])");

constexpr QChar FigureSpace(0x2007);       // as wide as a digit
constexpr QChar PunctuationSpace(0x2008);  // as wide as the decimal comma
constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar WordJoiner(0x2060);

int FractionDigits(const QString& number)
{
    const qsizetype comma = number.indexOf(',');
    const qsizetype end = number.endsWith("</b>") ? number.size() - 4 : number.size();
    return comma < 0 ? 0 : int(end - comma - 1);
}

QString Unbroken(QString cell)
{
    cell.replace(NumberThenUnit, QString("\\1") + NoBreakSpace);
    return cell.replace(UnitJoint, QString("\\1") + WordJoiner);
}

}  // namespace

THtmlTable::THtmlTable(std::initializer_list<QString> headings) : headings_(headings) {}

void THtmlTable::SetWidths(std::initializer_list<int> percents)
{
    widths_ = percents;
}

void THtmlTable::AddRow(const QStringList& cells, bool marked)
{
    rows_.push_back({cells, marked});
}

QString THtmlTable::Html() const
{
    QString html = "<table width=\"100%\"><thead><tr>";
    for (qsizetype i = 0; i < headings_.size(); ++i) {
        const bool sized = i < qsizetype(widths_.size());
        html += (sized ? "<th width=\"" + QString::number(widths_[i]) + "%\">" : QString("<th>")) + headings_[i] +
                "</th>";
    }
    html += "</tr></thead><tbody>\n";

    // A column of numbers only: the digits after each mark padded to the longest, so that the
    // marks stand one under another in the right-aligned column.
    qsizetype columns = headings_.size();
    for (const TRow& row : rows_)
        columns = std::max(columns, row.Cells.size());
    std::vector<int> fraction(columns, -1);
    for (qsizetype c = 0; c < columns; ++c) {
        int longest = 0;
        bool numbers = false;
        for (const TRow& row : rows_) {
            if (c >= row.Cells.size() || row.Cells[c].isEmpty())
                continue;
            if (!PlainNumber.match(row.Cells[c]).hasMatch()) {
                numbers = false;
                longest = -1;
                break;
            }
            numbers = true;
            longest = std::max(longest, FractionDigits(row.Cells[c]));
        }
        fraction[c] = numbers ? longest : -1;
    }
    for (const TRow& row : rows_) {
        html += row.Marked ? "<tr class=\"marked\">" : "<tr>";
        for (qsizetype c = 0; c < row.Cells.size(); ++c) {
            const QString& cell = row.Cells[c];
            if (fraction[c] < 0) {
                html += "<td>" + Unbroken(cell) + "</td>";
                continue;
            }
            const int digits = FractionDigits(cell);
            const QString mark = digits == 0 && fraction[c] > 0 && !cell.isEmpty() ? QString(PunctuationSpace) : QString();
            html += "<td align=\"right\">" + cell + mark + QString(fraction[c] - digits, FigureSpace) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody></table>\n";
}
