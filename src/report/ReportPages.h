#pragma once

#include <vector>

#include <QSizeF>
#include <QString>

class QTextDocument;
class QTextTable;

// Lays the report out on pages of the given size, as the PDF prints them: a heading that would
// stand at a page's foot without the lines it heads begins the next page instead, and the
// contents name the page on which each stage begins. `html` is the report with the contents'
// pages left blank.
void LayOutPages(QTextDocument& document, QSizeF page, const QString& html);

// A heading of the laid-out document: its text, its level (2 or 3), its anchor (the id it has in
// the HTML, or none), the page it stands on, from 0, and its top on that page in pixels.
struct TLaidOutHeading {
    QString Title;
    int Level = 2;
    QString Anchor;
    int Page = 0;
    double Top = 0;
};

std::vector<TLaidOutHeading> LaidOutHeadings(const QTextDocument& document, double pageHeight);

// A row of a table that begins on page `page`, from 0, and ends on a later one.
struct TSplitRow {
    QTextTable* Table = nullptr;
    int Row = 0;
    int Page = 0;
};

std::vector<TSplitRow> SplitRows(const QTextDocument& document, double pageHeight);
