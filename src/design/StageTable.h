#pragma once

// The stages, each declared once: what the design file and the other tables find a stage by.

#include <array>
#include <optional>
#include <string_view>

#include "Design.h"

struct TStageRow {
    TStage Stage;
    std::string_view Key;        // its section of the design file and of "overrides"
    std::string_view StateName;  // its key in the file's "states"
};

// In the order of the flow, stage 1 first.
const std::array<TStageRow, StageCount>& StageTable();

const TStageRow& StageRow(TStage stage);

// The stage whose section key this is; none for a key of no stage.
std::optional<TStage> StageOfKey(std::string_view key);
