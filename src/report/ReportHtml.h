#pragma once

#include <QDate>
#include <QString>

#include "MainDimensionsSection.h"

struct TDesign;

// The whole report as one HTML5 document (UTF-8): the title with the date of the calculation,
// the rating, where each stage stands, the guarantees against the design, then every computed
// stage (those out of date marked), every table value used, and the sources.
QString ReportHtml(const TDesign& design, const TReportImages& images, const QDate& date);
