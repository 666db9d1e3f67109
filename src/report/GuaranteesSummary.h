#pragma once

#include <QString>

struct TDesign;

// The rating's guarantees and the standard's temperature limits against the designed values,
// each with its tolerance and verdict: whether the design meets its rating, seen at once
// before the stages' pages. Nothing before the design has a stage that gives one of them.
QString GuaranteesSummary(const TDesign& design);
