#pragma once

#include <QString>

class TReportSources;
struct TDesign;

// Stage 8: what came from the earlier stages, the steel data and the correction coefficients
// used with their sources and confidence, the joints, the load and the tolerances, Px, i0 and
// Px + Pk against the rating's guarantees, the efficiency, the checks, and the chart of Px and
// i0 against Bс. Needs the design's stage 8.
QString NoLoadSection(const TDesign& design, const QString& chart, const TReportSources& sources);
