#pragma once

#include <vector>

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QTextDocument;

// A page number of the contents, drawn in its blank cell.
struct TContentsNumber {
    int Page = 0;  // from 0
    QRectF Place;  // on the page, in pixels
    QString Text;
};

// Lays the report out on pages of the given size, as the PDF prints them: a heading that would
// stand at a page's foot without the lines it heads begins the next page instead, so do a block
// kept together (a picture and its caption), a table whose first rows would begin there and a
// row that would be split over two pages, and a section that would begin a page after one less
// than half full follows on it. `html` is the report with the contents' pages left blank; gives
// the numbers to draw there.
std::vector<TContentsNumber> LayOutPages(QTextDocument& document, QSizeF page, const QString& html);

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


// What still stands badly on the laid-out pages, each named with its page: a heading alone at a
// page's foot, a row split over two pages, room left above a row that it no longer moves, a
// section begun anew after a page less than half full, a page less than half full before one
// that need not begin anew.
QStringList PageFaults(const QTextDocument& document, double pageHeight);
