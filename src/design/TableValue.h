#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "fields/RecordFields.h"

enum class TConfidence { Exact, High, Medium, Low };

// A recommended range; a bound that is NaN is open.
struct TRange {
    double Min = std::numeric_limits<double>::quiet_NaN();
    double Max = std::numeric_limits<double>::quiet_NaN();
};

// Both bounds given.
inline bool IsClosed(const TRange& range)
{
    return !std::isnan(range.Min) && !std::isnan(range.Max);
}

// One value a stage takes from the reference tables or from the designer's choices: what the
// table gives, what the design uses, and where it comes from.
struct TTableValue {
    std::string Key;       // the name under which the design keeps an override ("a12")
    std::string Symbol;    // as the method writes it ("a12", "Bс")
    std::string Name;      // Russian, for the window and the report
    std::string FileUnit;   // SI, as the file and the overrides keep the figures: "м", "" for none
    std::string ShownUnit;  // as the windows and the report show them: "мм"
    double Scale = 1;       // shown = kept · Scale
    double Default = 0;    // the table's or the method's value
    double Value = 0;      // what the stage uses: the override, or the default
    bool Overridden = false;
    std::string Table;     // "T2"; empty for a choice of the method
    std::string Source;    // Russian, as the report names it
    TConfidence Confidence = TConfidence::Medium;
    TRange Recommended;    // the range shown beside a choice, kept in SI
    bool OutsideTable = false;  // the key lies above the table's last row, whose value holds
    TKinds Kinds = AnyKind;     // the types of the stage's winding it acts on; kept for the others too
};
