#pragma once

// How every later stage is computed, in one shape: the earlier stages checked, the stage's values
// taken, its input made of them, its result calculated, its record kept and the later stages out
// of date. What is the stage's own is its formula, one row of the stage table (StageTable.cpp).

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Design.h"
#include "ReferenceTables.h"
#include "TableValue.h"

template <class Stage>
struct TStageFormula {
    using TInput = decltype(Stage::Input);
    using TResult = decltype(Stage::Result);

    TStage Which;
    std::optional<Stage> TDesign::*Slot;
    std::vector<TTableValue> (*Values)(const TDesign&, const TReferenceTables&);
    TInput (*InputOf)(const TDesign&, const std::vector<TTableValue>&, const TReferenceTables&);
    TResult (*Calc)(const TInput&);
    // What the record keeps beside its result (its candidates, sweep or chart).
    void (*Complete)(Stage&, const TDesign&, const TReferenceTables&) = [](Stage&, const TDesign&,
                                                                           const TReferenceTables&) {};
    // For a record that keeps what its values were made from: the earlier stages' results they
    // are chosen by.
    std::vector<double> (*ChosenBy)(const TDesign&) = [](const TDesign&) { return std::vector<double>{}; };
};

// Raises EDesignError, naming what to do first, unless the design is ready for its second stage.
void RequireReadyForLaterStages(const TDesign& design);

// Raises EDesignError unless every stage before this one is computed and up to date.
void RequireEarlierStages(const TDesign& design, TStage stage);

// The warnings of the values above their tables, where the designer has not given one.
void WarnOutsideTables(const std::vector<TTableValue>& values, TChecks& checks);

// The stage is computed now, and the later ones out of date.
void MarkComputed(TDesign& design, TStage stage);

template <const auto& Formula>
void ComputeByFormula(TDesign& design, const TReferenceTables& tables)
{
    RequireEarlierStages(design, Formula.Which);
    const auto& kept = design.*Formula.Slot;
    typename std::remove_cvref_t<decltype(kept)>::value_type stage;
    if constexpr (requires { stage.ValuesSource; }) {
        // While what they were made from is the same, the values are the kept record's.
        stage.ValuesSource = {design.Rating, design.Overrides.Of(Formula.Which),
                              Formula.ChosenBy(design), tables.Id()};
        stage.Values = kept && kept->ValuesSource == stage.ValuesSource ? kept->Values : Formula.Values(design, tables);
    } else {
        stage.Values = Formula.Values(design, tables);
    }
    stage.Input = Formula.InputOf(design, stage.Values, tables);
    stage.Result = Formula.Calc(stage.Input);
    Formula.Complete(stage, design, tables);
    WarnOutsideTables(stage.Values, stage.Result.Checks);
    design.*Formula.Slot = std::move(stage);
    MarkComputed(design, Formula.Which);
}
