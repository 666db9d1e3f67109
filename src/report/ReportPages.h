#pragma once

#include <functional>

#include <QSizeF>
#include <QString>

#include "ReportHtml.h"

class QTextDocument;

// Lays the report out on pages of the given size, as the PDF prints them: a heading that would
// stand at a page's foot without the lines it heads begins the next page instead, and the
// stages' states name the page on which each stage begins. `html` writes the report with those
// pages named.
void LayOutPages(QTextDocument& document, QSizeF page, const std::function<QString(const TStagePages&)>& html);
