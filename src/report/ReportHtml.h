#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QString>

#include "Design.h"
#include "ReportPictures.h"

// The page on which each stage's section begins, by stage number − 1; 0 for none.
using TStagePages = std::array<int, StageCount>;

// The whole report as one HTML5 document (UTF-8): the title with the date of the calculation,
// the rating, the guarantees against the design, where each stage stands (with the page its
// section begins on, for a paged report), then every computed stage (those out of date
// marked), every table value used, and the sources.
// `designChoice` is DesignChoiceSection's, where it was made beforehand.
QString ReportHtml(const TDesign& design, const TReportImages& images, const QDate& date,
                   const std::optional<TStagePages>& pages = std::nullopt,
                   const std::optional<QString>& designChoice = std::nullopt);
