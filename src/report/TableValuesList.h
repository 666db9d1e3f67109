#pragma once

#include <QString>

struct TDesign;
class TReportSources;

// Every table value and choice of every computed stage in one list, with its table, source
// and confidence; the designer's own values marked, the table's value beside them.
QString TableValuesList(const TDesign& design, const TReportSources& sources);
