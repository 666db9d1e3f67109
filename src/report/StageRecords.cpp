#include "StageRecords.h"

namespace {

template <typename TStageRecordOf>
void Add(std::vector<TStageRecord>& records, TStage stage, const std::optional<TStageRecordOf>& kept)
{
    if (kept)
        records.push_back({stage, &kept->Values, &kept->Result.Checks});
}

}  // namespace

std::vector<TStageRecord> StageRecords(const TDesign& design)
{
    std::vector<TStageRecord> records;
    Add(records, TStage::MainDimensions, design.MainDimensions);
    Add(records, TStage::LvWinding, design.LvWinding);
    Add(records, TStage::HvWinding, design.HvWinding);
    Add(records, TStage::ShortCircuitLosses, design.ShortCircuitLosses);
    Add(records, TStage::ShortCircuitVoltage, design.ShortCircuitVoltage);
    Add(records, TStage::MagneticSystem, design.MagneticSystem);
    Add(records, TStage::NoLoad, design.NoLoad);
    Add(records, TStage::WindingThermal, design.WindingThermal);
    Add(records, TStage::TankThermal, design.TankThermal);
    return records;
}
