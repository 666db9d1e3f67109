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
    Computed,   // and every check passed
    Warning,    // computed, up to date, and a check gave advice
    Failed,     // computed, up to date, and a limit is not met
    OutOfDate,  // computed, but an earlier stage changed since
};

struct TGlanceFigure {
    std::string Name;    // Russian, as the stage's window names it: "диаметр стержня"
    std::string Symbol;  // as the method writes it: "dн", "w1"
    std::string Unit;    // "м", "" for none
    double Value = 0;
    std::optional<TGuaranteedValue> Target;  // its guarantee or limit, with the verdict
};

struct TStageAtAGlance {
    TStage Stage = TStage::ElectricalQuantities;
    TGlanceState State = TGlanceState::NotComputed;
    std::vector<std::string> Failures;   // the messages of the stage's failed limits, as it was computed
    std::vector<std::string> Warnings;   // the messages of its advice
    std::vector<TGlanceFigure> Figures;  // none while the stage has no results
    // The symbols of the table values and choices that the design now gives otherwise than the
    // stage used them (a design file edited by hand): they count once the stage is computed again.
    std::vector<std::string> ChangedValues;
};

struct TDesignAtAGlance {
    bool AutoTransformer = false;  // the first stage computed one: the later stages do not cover it
    std::array<TStageAtAGlance, StageCount> Stages;  // by stage number − 1
};

TDesignAtAGlance DesignAtAGlance(const TDesign& design);
