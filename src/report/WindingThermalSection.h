#pragma once

#include <QString>

struct TDesignWindingKinds;
struct TWindingThermalStage;
class TReportSources;

// Stage 9: the heat fluxes and the builds of both windings from the earlier stages, the
// insulation's conductivity and the surface-drop factor with their sources, then for each
// winding the drop inside it and on its surface and its mean rise over the oil, and the checks.
// The inputs of a winding type that is not the design's are left out.
QString WindingThermalSection(const TWindingThermalStage& stage, const TReportSources& sources,
                              const TDesignWindingKinds& kinds);
