#pragma once

#include <vector>

#include <QString>

#include "Design.h"

// The computed stages whose results are not those of the design as it stands: an earlier stage
// was computed again since, or a value they used was changed in the file. A report that holds
// them is a draft, and no limit is met by their figures.
std::vector<TStage> StaleStages(const TDesign& design);

// "2, 5, 10"
QString StageNumbers(const std::vector<TStage>& stages);

// The mark of a draft, on every page: "Черновик: результаты этапов 3, 4 устарели".
QString DraftText(const std::vector<TStage>& stale);

// A stale stage's section as it reads without its verdicts: its figures stand, but what they
// met is no longer known, so «в норме» and «в допуске» read «не оценено: устарело».
QString Unjudged(QString section);
