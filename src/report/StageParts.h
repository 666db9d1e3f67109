#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "Checks.h"
#include "TableValue.h"

// The parts that every stage's section of the report is made of.

class TReportSources;

// The table values and choices as used, beside the table's, with their ranges, sources and
// confidence; the sources by their numbers in the report's list.
QString ValuesTable(const std::vector<TTableValue>& values, const TReportSources& sources);

// A table value or its default with its unit; the tank's choices in words.
QString ValueText(const TTableValue& v, double value);

// The value's confidence, a low one marked so that the reader checks it first.
QString ConfidenceText(const TTableValue& v);

// The values of a stage that belong to one part of its section.
std::vector<TTableValue> ValuesOf(const std::vector<TTableValue>& values,
                                  const std::function<bool(const TTableValue&)>& belongs);

QString ChecksList(const TChecks& checks);

// How every stage's section begins: what came from the earlier stages, then the values; and
// how it goes on: the results, then the checks.
QString InputsAndValues(const QString& inputsTable, const std::vector<TTableValue>& values,
                        const TReportSources& sources, bool earlierStages);
QString ResultsAndChecks(const QString& resultsTable, const TChecks& checks);

// A short block in one table cell: the PDF's layout moves a picture in it to the next page
// whole, with its caption; a heading at its top begins the next page with it where it would
// stand alone (ReportPages.h).
QString KeptTogether(const QString& html);
inline constexpr char KeptTogetherStart[] = "<table class=\"block\" width=\"100%\"><tr><td class=\"block\">";

// A picture with its caption, or the note `missing` where it could not be made.
QString Picture(const QString& source, const QString& caption, const QString& missing);

// A length in m written in mm, 5 digits: 0.0403113 → "40,311".
QString Millimetres(double metres);

// A share as a percentage, 5 digits: 0.0344 → "3,4353".
QString Percent(double share);
