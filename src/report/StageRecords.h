#pragma once

#include <vector>

#include "Checks.h"
#include "Design.h"
#include "TableValue.h"

// What a computed stage of the design used and found: its table values and its checks.
struct TStageRecord {
    TStage Stage = TStage::MainDimensions;
    const std::vector<TTableValue>* Values = nullptr;
    const TChecks* Checks = nullptr;
};

// Stages 2 to 10 that the design holds, in order; the records point into the design.
std::vector<TStageRecord> StageRecords(const TDesign& design);
