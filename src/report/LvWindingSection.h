#pragma once

#include <QString>

class TReportSources;
struct TLvWindingStage;

// Stage 3: what came from the earlier stages, the choices and table values with their sources,
// the conductors that fit with the one used marked, the results and the checks.
QString LvWindingSection(const TLvWindingStage& stage, const TReportSources& sources);
