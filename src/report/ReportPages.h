#pragma once

#include <QSizeF>
#include <QString>

class QTextDocument;

// Lays the report out on pages of the given size, as the PDF prints them: a heading that would
// stand at a page's foot without the lines it heads begins the next page instead, and the
// contents name the page on which each stage begins. `html` is the report with the contents'
// pages left blank.
void LayOutPages(QTextDocument& document, QSizeF page, const QString& html);
