#include "OutOfDateStages.h"

#include "DesignErrors.h"
#include "StageWindows.h"

TStageCompute StageCompute(TStage stage)
{
    switch (stage) {
    case TStage::MainDimensions:
        return ComputeMainDimensions;
    case TStage::LvWinding:
        return ComputeLvWinding;
    case TStage::HvWinding:
        return ComputeHvWinding;
    case TStage::ShortCircuitLosses:
        return ComputeShortCircuitLosses;
    case TStage::ShortCircuitVoltage:
        return ComputeShortCircuitVoltage;
    case TStage::MagneticSystem:
        return ComputeMagneticSystem;
    case TStage::NoLoad:
        return ComputeNoLoad;
    case TStage::WindingThermal:
        return ComputeWindingThermal;
    case TStage::TankThermal:
        return ComputeTankThermal;
    default:
        return nullptr;
    }
}

std::optional<TStage> FirstOutOfDateStage(const TDesign& design)
{
    for (int stage = 1; stage <= StageCount; ++stage)
        if (design.State(TStage(stage)) == TStageState::OutOfDate)
            return TStage(stage);
    return std::nullopt;
}

std::optional<std::string> ComputeOutOfDateStages(TDesign& design, const TReferenceTables& tables)
{
    const std::optional<TStage> first = FirstOutOfDateStage(design);
    if (!first)
        return std::nullopt;
    for (int stage = int(*first); stage <= StageCount && design.State(TStage(stage)) != TStageState::NotComputed;
         ++stage) {
        const TStageCompute compute = StageCompute(TStage(stage));
        if (!compute)
            return "Этап «" + StageCaption(TStage(stage)).toStdString() +
                   "» рассчитывается в своем окне: рассчитайте его там.";
        try {
            compute(design, tables);
        } catch (const EDesignError& error) {
            return "Этап «" + StageCaption(TStage(stage)).toStdString() + "» не рассчитан: " + error.Message();
        }
    }
    return std::nullopt;
}
