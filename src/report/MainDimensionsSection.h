#pragma once

#include <QString>

#include "ReportPictures.h"

class TReportSources;
struct TMainDimensionsStage;

// Stage 2: what came from the first stage, the choices and table values with their sources,
// the results, the checks, the β sweep with its chart, and the sketch of the limb.
QString MainDimensionsSection(const TMainDimensionsStage& stage, const TReportImages& images,
                              const TReportSources& sources);
