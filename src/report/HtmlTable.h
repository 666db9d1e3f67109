#pragma once

#include <initializer_list>
#include <vector>

#include <QString>
#include <QStringList>

// A report table: a heading row, then rows of cells that are already HTML. The widths are
// attributes, the one form of them that the PDF's text layout reads; the style sheet does the rest.
// A column of plain numbers stands right-aligned on its decimal marks; a number keeps its unit
// on its line, and a unit is never broken.
class THtmlTable {
public:
    THtmlTable(std::initializer_list<QString> headings);

    // Shares of the page width by column, in per cent; without them, the columns share by content.
    void SetWidths(std::initializer_list<int> percents);

    // A marked row stands out: a warning, a value of low confidence.
    void AddRow(const QStringList& cells, bool marked = false);

    QString Html() const;

private:
    struct TRow {
        QStringList Cells;
        bool Marked = false;
    };

    QStringList headings_;
    std::vector<int> widths_;
    std::vector<TRow> rows_;
};
