#pragma once

#include <optional>
#include <string>

#include "Design.h"

class TCurrentDesign;
class TReferenceTables;

// The first stage whose results are out of date; none when no stage is.
std::optional<TStage> FirstOutOfDateStage(const TDesign& design);

// Computes again, in order, the first out-of-date stage and every later one that has results,
// up to the first never computed. A stage that cannot be computed ends it: the stages before it
// stay computed, and the message names it.
std::optional<std::string> ComputeOutOfDateStages(TDesign& design, const TReferenceTables& tables);

// The same for the current design with the built-in tables, as a window's «Пересчитать» does:
// what was computed is kept; then EDesignError, with that message, where a stage could not be.
void RecomputeOutOfDateStages(TCurrentDesign& current);
