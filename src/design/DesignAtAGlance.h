#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Design.h"
#include "GuaranteedValues.h"

// The whole design at a glance: each of the ten stages with its state and its main figures,
// each figure held to the rating's guarantee or the standard's limit where it has one.

enum class TGlanceState {
    NotComputed,
    Computed,      // and every check passed
    Warning,       // computed, up to date, and a check failed
    OutOfDate,     // computed, but an earlier stage changed since
};

struct TGlanceFigure {
    std::string Symbol;  // as the method writes it: "dн", "w1"
    std::string Unit;    // "м", "" for none
    double Value = 0;
    std::optional<TGuaranteedValue> Target;  // its guarantee or limit, with the verdict
};

struct TStageAtAGlance {
    TStage Stage = TStage::ElectricalQuantities;
    TGlanceState State = TGlanceState::NotComputed;
    int Warnings = 0;                    // the failed checks of the stage as it was computed
    std::vector<TGlanceFigure> Figures;  // none while the stage has no results
};

// Stage 1 is computed once the electrical quantities window handed a transformer over; an
// autotransformer has no figures for the stages.
std::array<TStageAtAGlance, StageCount> DesignAtAGlance(const TDesign& design);
