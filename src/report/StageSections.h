#pragma once

#include <QString>

#include "Design.h"
#include "ReportPictures.h"

class TReportSources;

// "Расчет обмотки низкого напряжения": the stage's title, as its window and the report name it.
QString StageTitle(TStage stage);

// Each stage's section of the report for every stage the design keeps, first to last, each with
// its heading (out-of-date stages marked) and, while the stage is stale, without its verdicts.
// The sections are found through one table beside the stage table (StageSections.cpp), with
// their pictures by TReportPicture.
QString StageSections(const TDesign& design, const TReportImages& images, const TReportSources& sources,
                      bool paged);
