#pragma once

#include <QString>

class TReportSources;
struct TMagneticSystemStage;

// Stage 7: what came from the earlier stages, the choices and table values with their sources,
// the packs of the limb, the sections, masses and inductions, the checks, and the core's sketch.
QString MagneticSystemSection(const TMagneticSystemStage& stage, const QString& coreSketch,
                              const TReportSources& sources);
