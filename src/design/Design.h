#pragma once

// A transformer design across its ten stages. The first stage (the electrical quantities
// window) hands over its rating and results; each later stage is a pure function of the
// design's values (explicit input in, result and checks out, MainDimensions.h and the like),
// and this record keeps what every stage used and gave, and whether it is still up to date.
// DesignFile.h reads and writes it as JSON; ReferenceTables.h holds the tables it draws on.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BetaSweep.h"
#include "ElectricalQuantities.h"
#include "HvWinding.h"
#include "LvWinding.h"
#include "MagneticSystem.h"
#include "MainDimensions.h"
#include "NoLoad.h"
#include "Overrides.h"
#include "Rating.h"
#include "ShortCircuitLosses.h"
#include "ShortCircuitVoltage.h"
#include "TableValue.h"
#include "TankThermal.h"
#include "WindingThermal.h"

class TReferenceTables;

// The stages in the order of the main window's buttons.
enum class TStage : int {
    ElectricalQuantities = 1,
    MainDimensions,
    LvWinding,
    HvWinding,
    ShortCircuitLosses,
    ShortCircuitVoltage,
    MagneticSystem,
    NoLoad,
    WindingThermal,
    TankThermal,
};
constexpr int StageCount = 10;

enum class TStageState { NotComputed, Computed, OutOfDate };

// What a stage's table values were made from in this run. They follow from these alone, so that
// while none changes the stage takes them again rather than looking them up anew.
struct TValuesSource {
    TRating Rating;
    TStageOverrides Overrides;     // the stage's
    std::vector<double> Earlier;   // the earlier stages' results the values are chosen by
    std::uint64_t Tables = 0;      // TReferenceTables::Id

    bool operator==(const TValuesSource&) const = default;
};

// What a later stage used and gave: every table value and choice as used, its explicit input,
// and its result with its checks.
template <class TIn, class TOut>
struct TComputedStage {
    std::vector<TTableValue> Values;
    TIn Input;
    TOut Result;
    std::optional<TValuesSource> ValuesSource{};  // none for a record read from a file
};

// Stage 2's, with its β sweep over StandardBetas().
struct TMainDimensionsStage : TComputedStage<TMainDimensionsInput, TMainDimensionsResult> {
    std::vector<TBetaSweepPoint> Sweep;
};

// Stage 3's and 4's. The candidates are the conductors the designer may pick from; the one used
// is the first of them unless the design overrides it.
struct TLvWindingStage : TComputedStage<TLvWindingInput, TLvWindingResult> {
    std::vector<TRectangularCandidate> Candidates;
};
struct THvWindingStage : TComputedStage<THvWindingInput, THvWindingResult> {
    std::vector<TRoundCandidate> Candidates;
};

struct TShortCircuitLossesStage : TComputedStage<TShortCircuitLossesInput, TShortCircuitLossesResult> {};
struct TShortCircuitVoltageStage : TComputedStage<TShortCircuitVoltageInput, TShortCircuitVoltageResult> {};
struct TMagneticSystemStage : TComputedStage<TMagneticSystemInput, TMagneticSystemResult> {};

// Stage 8's, with the chart of Px and i0 against Bс over T6's range.
struct TNoLoadStage : TComputedStage<TNoLoadInput, TNoLoadResult> {
    TNoLoadChart Chart;
};

struct TWindingThermalStage : TComputedStage<TWindingThermalInput, TWindingThermalResult> {};

struct TTankThermalStage : TComputedStage<TTankThermalInput, TTankThermalResult> {};

struct TDesign {
    TDesignKind Kind = TDesignKind::Transformer;
    TRating Rating;
    std::optional<TElectricalQuantities> Electrical;  // stage 1, once handed over
    TConnection FirstStageConnection = TConnection::Star;  // the one connection stage 1 knows
    TOverrides Overrides;  // the designer's values, each stage's by TTableValue::Key
    std::optional<TMainDimensionsStage> MainDimensions;
    std::optional<TLvWindingStage> LvWinding;
    std::optional<THvWindingStage> HvWinding;
    std::optional<TShortCircuitLossesStage> ShortCircuitLosses;
    std::optional<TShortCircuitVoltageStage> ShortCircuitVoltage;
    std::optional<TMagneticSystemStage> MagneticSystem;
    std::optional<TNoLoadStage> NoLoad;
    std::optional<TWindingThermalStage> WindingThermal;
    std::optional<TTankThermalStage> TankThermal;
    std::array<TStageState, StageCount> States{};  // by stage number − 1
    nlohmann::json Extras = nlohmann::json::object();  // keys of a file this version does not know

    TStageState State(TStage stage) const { return States[int(stage) - 1]; }
};

// Stages after this one are out of date, where they were computed.
void MarkLaterStagesOutOfDate(TDesign& design, TStage stage);

// The first stage's rating and results, handed over by the electrical quantities window.
// Keeps the rating data that only later stages ask for; the separate winding connections
// follow the first stage's connection when that one changes. A rating that no transformer can
// have (a value of the first stage outside its domain, RatingFields.h) leaves the design without
// its first stage.
void SetElectricalQuantities(TDesign& design, const TRating& firstStageRating,
                             TConnection connection, const TElectricalQuantities& quantities);

// The electrical quantities window computed an autotransformer: the stages do not cover it.
void SetAutoTransformer(TDesign& design);

// Computes a later stage (2 to 10) from the design and the tables, and keeps it, the later
// stages out of date. Raises EDesignError, and changes nothing, when the design is not ready for
// it (an earlier stage not computed or out of date) or an input is impossible (no conductor fits,
// zero turns, a heating with no solution); the first stage is the electrical quantities window's.
void ComputeStage(TDesign& design, TStage stage, const TReferenceTables& tables);

// What ComputeAvailableStages did: the last stage computed, and the stage that could not be
// (no conductor fits, a heating with no solution) with why and what to change.
struct TComputedStages {
    TStage Last = TStage::ElectricalQuantities;
    std::optional<TStage> Failed;
    std::string Reason;
};

// Computes, in order, every stage the design has the inputs for (the no-load and thermal stages
// once the rating has its no-load guarantees). A stage that cannot be computed ends the run: the
// stages before it stay computed, it and the later ones as they were, and the result says why.
// Raises EDesignError, and changes nothing, when the design is not ready for the second stage.
TComputedStages ComputeAvailableStages(TDesign& design, const TReferenceTables& tables);
