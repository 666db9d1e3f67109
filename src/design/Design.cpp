#include "Design.h"

#include "DesignErrors.h"
#include "RatingFields.h"
#include "StageFormula.h"
#include "StageTable.h"

namespace {

TStageState& StateOf(TDesign& design, TStage stage)
{
    return design.States[int(stage) - 1];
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

void ComputeStage(TDesign& design, TStage stage, const TReferenceTables& tables)
{
    const TStageRow& row = StageRow(stage);
    if (!row.Compute)
        throw EDesignError("Первый этап рассчитывается в окне электрических величин.");
    row.Compute(design, tables);
}

TComputedStages ComputeAvailableStages(TDesign& design, const TReferenceTables& tables)
{
    RequireReadyForLaterStages(design);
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
