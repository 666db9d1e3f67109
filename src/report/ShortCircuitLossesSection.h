#pragma once

#include <QString>

class TReportSources;
struct TShortCircuitLossesStage;

// Stage 5: what came from the windings, the choices and table values with their sources, each
// winding's losses, Pk with its parts and its share chart, the results and the checks.
QString ShortCircuitLossesSection(const TShortCircuitLossesStage& stage, const QString& lossShareChart,
                                  const TReportSources& sources);
