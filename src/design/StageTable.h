#pragma once

// The stages, each declared once: its key, its record, its function, the values it takes from
// the tables and the designer, its part of the design file and its place in the flow. The
// design's chains (compute in order, write, read, require) are loops over this table; a new
// stage is its formula, its record and one row here (and one in each of the windows', report's
// and overview's tables).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Checks.h"
#include "Design.h"
#include "Domain.h"
#include "TableValue.h"

namespace DesignJson {
class TObject;
}

struct TStageRow {
    TStage Stage;
    std::string_view Key;        // its section of the design file and of "overrides"
    std::string_view Title;      // as the main window's buttons, its window and the report name it
    std::string_view StateName;  // its key in the file's "states"
    std::string_view AskedFor;   // as a later stage asks for it: "основные размеры (второй этап)"
    // The flow: computes the stage from the design (nullptr for the first, which the electrical
    // quantities window hands over), raising EDesignError and changing nothing when it cannot.
    void (*Compute)(TDesign&, const TReferenceTables&);
    // The values it would take now, with the designer's (nullptr for the first).
    std::vector<TTableValue> (*Values)(const TDesign&, const TReferenceTables&);
    bool NeedsNoLoadGuarantees;  // computed only once the rating has Px and i0
    // Its record in the design.
    bool (*Kept)(const TDesign&);
    const std::vector<TTableValue>* (*UsedValues)(const TDesign&);  // the kept record's; nullptr if none
    const TChecks* (*Checks)(const TDesign&);                        // the kept record's; nullptr if none
    // Its part of the design file: the record as its section, read back; a record whose every
    // list has one element, for the file's list of known keys.
    nlohmann::json (*Section)(const TDesign&);
    void (*Read)(TDesign&, const DesignJson::TObject&);
    void (*Sample)(TDesign&);
};

// In the order of the flow, stage 1 first.
const std::array<TStageRow, StageCount>& StageTable();

const TStageRow& StageRow(TStage stage);

// The stage whose section key this is; none for a key of no stage.
std::optional<TStage> StageOfKey(std::string_view key);

// One value the designer may choose for a stage, with what it may be: what the search over the
// designer's choices walks.
struct TStageChoice {
    TStage Stage;
    TTableValue Value;  // as the stage would take it now: its key, default and source
    TDomain Domain;
};

// The designer's values of the stage, as it would take them now for this design, with their
// domains. Raises EDesignError where the stage cannot take values yet (the stage before it not
// computed).
std::vector<TStageChoice> StageChoices(const TDesign& design, TStage stage, const TReferenceTables& tables);
