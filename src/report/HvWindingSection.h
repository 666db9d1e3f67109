#pragma once

#include <QString>

class TReportSources;
struct THvWindingStage;

// Stage 4: what came from the earlier stages, the choices and table values with their sources,
// the turns at each tap, the conductors that fit with the one used marked, the results and the
// checks.
QString HvWindingSection(const THvWindingStage& stage, const TReportSources& sources, const QString& sectionPicture);
