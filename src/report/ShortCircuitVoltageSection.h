#pragma once

#include <QString>

class TReportSources;
struct TShortCircuitVoltageStage;

// Stage 6: what came from the earlier stages, the choices and table values with their sources,
// uk and its parts, the short-circuit currents, forces, stresses and temperatures of both
// windings, the leakage field chart, the results and the checks with their chart.
QString ShortCircuitVoltageSection(const TShortCircuitVoltageStage& stage, const QString& leakageFieldChart,
                                   const QString& limitsChart, const TReportSources& sources);
