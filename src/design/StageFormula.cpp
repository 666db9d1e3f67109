#include "StageFormula.h"

#include <string>

#include "DesignErrors.h"
#include "RatingFields.h"
#include "StageTable.h"

namespace {

// Raises EDesignError unless the stage before is computed and up to date.
void RequireUpToDate(const TDesign& design, TStage earlier, const std::string& what)
{
    switch (design.State(earlier)) {
    case TStageState::NotComputed:
        throw EDesignError("Сначала рассчитайте " + what + ".");
    case TStageState::OutOfDate:
        throw EDesignError("Рассчитайте заново " + what + ": с тех пор изменился предыдущий этап.");
    case TStageState::Computed:
        break;
    }
}

} // namespace

void RequireReadyForLaterStages(const TDesign& design)
{
    if (design.Kind == TDesignKind::AutoTransformer)
        throw EDesignError("Этапы расчета после первого выполняются только для двухобмоточного "
                           "трансформатора, а последним рассчитан автотрансформатор.");
    if (!design.Electrical || design.State(TStage::ElectricalQuantities) == TStageState::NotComputed)
        throw EDesignError("Сначала рассчитайте электрические величины трансформатора (первый этап).");
    const TElectricalQuantities& e = *design.Electrical;
    if (e.PhaseVoltageLV == 0 && e.PhaseVoltageHV == 0 && e.PhaseCurrentLV == 0 && e.PhaseCurrentHV == 0)
        throw EDesignError("Фазные напряжения и токи не рассчитаны: число фаз трансформатора "
                           "должно быть 1 или 3.");
    if (!(e.PhaseVoltageLV > 0 && e.PhaseVoltageHV > 0 && e.PhaseCurrentLV > 0 && e.PhaseCurrentHV > 0))
        throw EDesignError("Фазные напряжения и токи должны быть положительными: проверьте данные "
                           "первого этапа.");
    RequireLaterRatingInDomains(design.Rating);
}

void RequireEarlierStages(const TDesign& design, TStage stage)
{
    RequireReadyForLaterStages(design);
    for (int earlier = int(TStage::MainDimensions); earlier < int(stage); ++earlier)
        RequireUpToDate(design, TStage(earlier), std::string(StageRow(TStage(earlier)).AskedFor));
}

void WarnOutsideTables(const std::vector<TTableValue>& values, TChecks& checks)
{
    for (const TTableValue& value : values)
        if (value.OutsideTable && !value.Overridden)
            checks.push_back({value.Key, TCheckLevel::Warning,
                              value.Symbol + ": данные вне таблицы " + value.Table +
                                  ", взята ее последняя строка; проверьте значение и при необходимости задайте свое."});
}

void MarkComputed(TDesign& design, TStage stage)
{
    design.States[int(stage) - 1] = TStageState::Computed;
    MarkLaterStagesOutOfDate(design, stage);
}
