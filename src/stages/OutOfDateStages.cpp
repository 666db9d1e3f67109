#include "OutOfDateStages.h"

#include "CurrentDesign.h"
#include "DesignErrors.h"
#include "ReferenceTables.h"
#include "StageTable.h"
#include "StageWindows.h"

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
        const auto compute = StageRow(TStage(stage)).Compute;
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

void RecomputeOutOfDateStages(TCurrentDesign& current)
{
    TDesign design = current.Design();
    const std::optional<std::string> failed = ComputeOutOfDateStages(design, BuiltInReferenceTables());
    current.Design() = std::move(design);
    current.Keep();
    if (failed)
        throw EDesignError(*failed);
}
