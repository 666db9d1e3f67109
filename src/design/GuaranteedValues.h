#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Design.h"
#include "fields/Quantity.h"

// The rating's guarantees and the standard's limits against what the design gives: Pk, uk,
// Px, i0 and Px + Pk with the design's tolerance (half the standard's, T31) and the standard's
// own, then the top oil and both windings over the air against the limits of T29. The
// tolerances and limits are those the stages were computed with, the designer's included;
// before a stage is computed, its defaults.

enum class TGuaranteeVerdict {
    NotComputed,      // no designed value yet
    Within,           // within the design's tolerance (a limit: not above it)
    OutsideTarget,    // outside the design's tolerance, within the standard's
    OutsideStandard,  // outside the standard's tolerance, or above the limit
};

// How far from the guarantee a designed value may lie, as a fraction of it.
struct TTolerance {
    double Share = 0;
    bool AboveOnly = false;  // below the guarantee is no fault (a loss, a current)
};

struct TGuaranteedValue {
    std::string Key;     // "Pk", "uk", "Px", "i0", "Psum", "topOil", "windingLv", "windingHv"
    std::string Name;    // Russian: "Потери короткого замыкания"
    std::string Symbol;  // as the method writes it: "Pк", "θм.в.в"
    std::string Unit;    // "Вт", "%", "°C"
    TStage Stage = TStage::ShortCircuitLosses;  // the stage that gives the designed value
    bool Limit = false;  // a limit of T29 rather than a guarantee of the rating

    std::optional<double> Guaranteed;  // the guarantee or the limit; none where the rating has not got it yet
    std::optional<double> Designed;    // none while the stage is not computed
    // A guarantee: (designed − guaranteed)/guaranteed; a limit: designed − limit, in the unit.
    std::optional<double> Deviation;
    TTolerance Target;    // the design's (T31, half the standard's); none for a limit
    TTolerance Standard;  // ГОСТ 11677's (T31); none for a limit
    bool OutOfDate = false;  // the stage was computed, but an earlier one changed since
    TGuaranteeVerdict Verdict = TGuaranteeVerdict::NotComputed;
};

// A limit's deviation, in its unit, to the two decimals that say all of it: "−9,54" °C.
inline constexpr TQuantity LimitDeviation{"", "", Units::None, 5, 2};

// The rows in the order above; every row is there, with or without its values.
std::vector<TGuaranteedValue> GuaranteedValues(const TDesign& design);

// "±5 %, по ГОСТ 11677 +10 %"; a limit: "не более 60 °C". Numbers with the decimal mark given.
std::string ToleranceText(const TGuaranteedValue& value, char32_t decimalMark);

// "в допуске", "вне допуска расчета", "вне допуска ГОСТ 11677", "не рассчитано"; a limit:
// "в норме", "выше нормы"; "устарело" whatever the values where the stage is out of date.
std::string VerdictText(const TGuaranteedValue& value);
