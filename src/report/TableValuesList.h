#pragma once

#include <QString>

struct TDesign;
class TReportSources;

// The appendix: the values the designer set in place of the tables', by stage, beside the
// table's; the stages' sections give every value with its source.
QString TableValuesList(const TDesign& design, const TReportSources& sources);
