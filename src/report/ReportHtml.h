#pragma once

#include <QString>

#include "MainDimensionsSection.h"

struct TDesign;

// The whole report as one HTML5 document (UTF-8): the title, the rating, where each stage
// stands, then every computed stage; later stages that are out of date are marked.
QString ReportHtml(const TDesign& design, const TReportImages& images);
