#include "StageRecords.h"

#include "StageTable.h"

std::vector<TStageRecord> StageRecords(const TDesign& design)
{
    std::vector<TStageRecord> records;
    for (const TStageRow& row : StageTable())
        if (const std::vector<TTableValue>* values = row.UsedValues(design))
            records.push_back({row.Stage, values, row.Checks(design)});
    return records;
}
