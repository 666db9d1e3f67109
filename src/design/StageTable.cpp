#include "StageTable.h"

#include <algorithm>

const std::array<TStageRow, StageCount>& StageTable()
{
    static constexpr std::array<TStageRow, StageCount> table{{
        {TStage::ElectricalQuantities, "electrical", "ElectricalQuantities"},
        {TStage::MainDimensions, "mainDimensions", "MainDimensions"},
        {TStage::LvWinding, "lvWinding", "LvWinding"},
        {TStage::HvWinding, "hvWinding", "HvWinding"},
        {TStage::ShortCircuitLosses, "shortCircuitLosses", "ShortCircuitLosses"},
        {TStage::ShortCircuitVoltage, "shortCircuitVoltage", "ShortCircuitVoltage"},
        {TStage::MagneticSystem, "magneticSystem", "MagneticSystem"},
        {TStage::NoLoad, "noLoad", "NoLoad"},
        {TStage::WindingThermal, "windingThermal", "WindingThermal"},
        {TStage::TankThermal, "tankThermal", "TankThermal"},
    }};
    return table;
}

const TStageRow& StageRow(TStage stage)
{
    return StageTable()[int(stage) - 1];
}

std::optional<TStage> StageOfKey(std::string_view key)
{
    const auto& table = StageTable();
    const auto found = std::find_if(table.begin(), table.end(), [key](const TStageRow& row) { return row.Key == key; });
    return found == table.end() ? std::nullopt : std::optional<TStage>(found->Stage);
}
