#pragma once

#include <QString>

class TReportSources;
struct TLvWindingStage;

// Stage 3: what came from the earlier stages, the choices and table values with their sources,
// the conductors that fit with the one used marked (in a paged report the best few and it, the
// whole list in the HTML), the results, the winding's section and the checks.
QString LvWindingSection(const TLvWindingStage& stage, const TReportSources& sources, const QString& sectionPicture,
                         bool paged);
