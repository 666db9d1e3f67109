#include "Design.h"

#include <cmath>
#include <string>

#include "CoreValues.h"
#include "DesignErrors.h"
#include "MainDimensionsValues.h"
#include "RatingFields.h"
#include "ReferenceTables.h"
#include "ShortCircuitValues.h"
#include "StageTable.h"
#include "TableValueList.h"
#include "ThermalValues.h"
#include "WindingValues.h"

namespace {

TStageState& StateOf(TDesign& design, TStage stage)
{
    return design.States[int(stage) - 1];
}

// Raises EDesignError, naming what to do first, unless stage 2 can be computed.
void RequireReadyForMainDimensions(const TDesign& design)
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

// Raises EDesignError unless every stage before this one is computed and up to date.
void RequireEarlierStages(const TDesign& design, TStage stage)
{
    RequireReadyForMainDimensions(design);
    for (int earlier = int(TStage::MainDimensions); earlier < int(stage); ++earlier)
        RequireUpToDate(design, TStage(earlier), std::string(StageRow(TStage(earlier)).AskedFor));
}

// A value above its table's last row, where the designer has not given one: the row's value
// holds, and the stage says so.
void WarnOutsideTables(const std::vector<TTableValue>& values, TChecks& checks)
{
    for (const TTableValue& value : values)
        if (value.OutsideTable && !value.Overridden)
            checks.push_back({value.Key, TCheckLevel::Warning,
                              value.Symbol + ": данные вне таблицы " + value.Table +
                                  ", взята ее последняя строка; проверьте значение и при необходимости задайте свое."});
}

// A computed stage, with its warnings of values above their tables: kept, and the later stages
// out of date.
template <class Stage>
void Keep(TDesign& design, std::optional<Stage> TDesign::*slot, TStage which, Stage&& stage)
{
    WarnOutsideTables(stage.Values, stage.Result.Checks);
    design.*slot = std::move(stage);
    StateOf(design, which) = TStageState::Computed;
    MarkLaterStagesOutOfDate(design, which);
}

// A stage's table values, taken again from its kept record while what they were made from is the
// same, else looked up anew.
template <class Stage, class Make>
std::vector<TTableValue> ValuesOnce(const std::optional<Stage>& kept, const TValuesSource& source, Make make)
{
    return kept && kept->ValuesSource == source ? kept->Values : make();
}

} // namespace

void MarkLaterStagesOutOfDate(TDesign& design, TStage stage)
{
    for (int later = int(stage); later < StageCount; ++later)
        if (design.States[later] == TStageState::Computed)
            design.States[later] = TStageState::OutOfDate;
}

void SetElectricalQuantities(TDesign& design, const TRating& firstStageRating,
                             TConnection connection, const TElectricalQuantities& quantities)
{
    design.Kind = TDesignKind::Transformer;
    // The first stage computes with any numbers; a rating no transformer can have leaves the
    // design without a first stage rather than holding it.
    if (!PossibleFirstStage(firstStageRating)) {
        design.Electrical.reset();
        StateOf(design, TStage::ElectricalQuantities) = TStageState::NotComputed;
        MarkLaterStagesOutOfDate(design, TStage::ElectricalQuantities);
        return;
    }
    TRating& rating = design.Rating;
    rating.PhaseCount = firstStageRating.PhaseCount;
    rating.LimbCount = firstStageRating.LimbCount;
    rating.RatedPower = firstStageRating.RatedPower;
    rating.HighVoltage = firstStageRating.HighVoltage;
    rating.LowVoltage = firstStageRating.LowVoltage;
    rating.ShortCircuitLoss = firstStageRating.ShortCircuitLoss;
    rating.ShortCircuitVoltage = firstStageRating.ShortCircuitVoltage;
    // The first stage knows one connection for both windings; a designer's separate choice
    // stands until that one changes.
    if (connection != design.FirstStageConnection) {
        rating.ConnectionHV = connection;
        rating.ConnectionLV = connection;
        design.FirstStageConnection = connection;
    }
    design.Electrical = quantities;
    StateOf(design, TStage::ElectricalQuantities) = TStageState::Computed;
    MarkLaterStagesOutOfDate(design, TStage::ElectricalQuantities);
}

void SetAutoTransformer(TDesign& design)
{
    design.Kind = TDesignKind::AutoTransformer;
    StateOf(design, TStage::ElectricalQuantities) = TStageState::Computed;
    MarkLaterStagesOutOfDate(design, TStage::ElectricalQuantities);
}

void ComputeMainDimensions(TDesign& design, const TReferenceTables& tables)
{
    RequireReadyForMainDimensions(design);
    TMainDimensionsStage stage;
    stage.ValuesSource = {design.Rating, design.Overrides.Of(TStage::MainDimensions), {}, tables.Id()};
    stage.Values = ValuesOnce(design.MainDimensions, *stage.ValuesSource, [&] { return MainDimensionsValues(design, tables); });
    stage.Input = MainDimensionsInputOf(design, stage.Values, tables);
    stage.Result = CalcMainDimensions(stage.Input);
    stage.Sweep = SweepBeta(BetaSweepInputOf(design, stage.Values, tables), StandardBetas());
    Keep(design, &TDesign::MainDimensions, TStage::MainDimensions, std::move(stage));
}

void ComputeLvWinding(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::LvWinding);
    TLvWindingStage stage;
    stage.Values = LvWindingValues(design, tables);
    stage.Input = LvWindingInputOf(design, stage.Values, tables);
    if (stage.Input.Kind == TWindingKind::Cylindrical)
        stage.Candidates = RectangularCandidates(LvConductorSearch(stage.Input));
    stage.Result = CalcLvWinding(stage.Input);
    Keep(design, &TDesign::LvWinding, TStage::LvWinding, std::move(stage));
}

void ComputeHvWinding(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::HvWinding);
    THvWindingStage stage;
    stage.Values = HvWindingValues(design, tables);
    stage.Input = HvWindingInputOf(design, stage.Values, tables);
    if (stage.Input.Kind == TWindingKind::RoundLayer)
        stage.Candidates = RoundCandidates(HvConductorSearch(stage.Input));
    stage.Result = CalcHvWinding(stage.Input);
    Keep(design, &TDesign::HvWinding, TStage::HvWinding, std::move(stage));
}

void ComputeShortCircuitLosses(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::ShortCircuitLosses);
    TShortCircuitLossesStage stage;
    stage.Values = ShortCircuitLossesValues(design, tables);
    stage.Input = ShortCircuitLossesInputOf(design, stage.Values);
    stage.Result = CalcShortCircuitLosses(stage.Input);
    Keep(design, &TDesign::ShortCircuitLosses, TStage::ShortCircuitLosses, std::move(stage));
}

void ComputeShortCircuitVoltage(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::ShortCircuitVoltage);
    TShortCircuitVoltageStage stage;
    stage.Values = ShortCircuitVoltageValues(design, tables);
    stage.Input = ShortCircuitVoltageInputOf(design, stage.Values);
    stage.Result = CalcShortCircuitVoltage(stage.Input);
    Keep(design, &TDesign::ShortCircuitVoltage, TStage::ShortCircuitVoltage, std::move(stage));
}

void ComputeMagneticSystem(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::MagneticSystem);
    TMagneticSystemStage stage;
    stage.Values = MagneticSystemValues(design, tables);
    stage.Input = MagneticSystemInputOf(design, stage.Values, tables);
    stage.Result = CalcMagneticSystem(stage.Input);
    Keep(design, &TDesign::MagneticSystem, TStage::MagneticSystem, std::move(stage));
}

void ComputeNoLoad(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::NoLoad);
    TNoLoadStage stage;
    stage.Values = NoLoadValues(design, tables);
    stage.Input = NoLoadInputOf(design, stage.Values);
    stage.Result = CalcNoLoad(stage.Input);
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    stage.Chart = NoLoadAgainstInduction(stage.Input, tables.Steel(design.Rating.SteelGrade), core.LimbInduction,
                                         core.YokeInduction, design.MagneticSystem->Input.LimbInductionRange);
    Keep(design, &TDesign::NoLoad, TStage::NoLoad, std::move(stage));
}

void ComputeWindingThermal(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::WindingThermal);
    TWindingThermalStage stage;
    stage.Values = WindingThermalValues(design, tables);
    stage.Input = WindingThermalInputOf(design, stage.Values, tables);
    stage.Result = CalcWindingThermal(stage.Input);
    Keep(design, &TDesign::WindingThermal, TStage::WindingThermal, std::move(stage));
}

void ComputeTankThermal(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, TStage::TankThermal);
    TTankThermalStage stage;
    // The tank's values are chosen by the HV test voltage of stage 2 alone.
    const double testVoltage = design.MainDimensions ? RequiredValue(design.MainDimensions->Values, "Uisp2", "теплового расчета бака")
                                                     : std::nan("");
    stage.ValuesSource = {design.Rating, design.Overrides.Of(TStage::TankThermal), {testVoltage}, tables.Id()};
    stage.Values = ValuesOnce(design.TankThermal, *stage.ValuesSource, [&] { return TankThermalValues(design, tables); });
    stage.Input = TankThermalInputOf(design, stage.Values);
    stage.Result = CalcTankThermal(stage.Input);
    Keep(design, &TDesign::TankThermal, TStage::TankThermal, std::move(stage));
}

TComputedStages ComputeAvailableStages(TDesign& design, const TReferenceTables& tables)
{
    RequireReadyForMainDimensions(design);
    const bool noLoadGiven = design.Rating.NoLoadLoss > 0 && design.Rating.NoLoadCurrent > 0;
    TComputedStages computed;
    for (const TStageRow& row : StageTable()) {
        if (!row.Compute || (row.NeedsNoLoadGuarantees && !noLoadGiven))
            continue;
        // Each stage changes nothing when it cannot be computed: the ones before it stay.
        try {
            row.Compute(design, tables);
        } catch (const EDesignError& error) {
            computed.Failed = row.Stage;
            computed.Reason = error.Message();
            return computed;
        }
        computed.Last = row.Stage;
    }
    return computed;
}
