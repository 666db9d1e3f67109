#pragma once

#include <QString>

struct TWindingThermalStage;
class TReportSources;

// Stage 9: the heat fluxes and the builds of both windings from the earlier stages, the
// insulation's conductivity and the surface-drop factor with their sources, then for each
// winding the drop inside it and on its surface and its mean rise over the oil, and the checks.
QString WindingThermalSection(const TWindingThermalStage& stage, const TReportSources& sources);
