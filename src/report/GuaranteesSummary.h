#pragma once

#include <QString>

struct TDesign;

// The rating's guarantees and the standard's temperature limits against the designed values,
// each with its tolerance and verdict, then the verdict in a line and the stages whose checks
// warn: whether the design meets its rating, seen at once before the stages' pages. Empty
// while no stage gives one of the values.
QString GuaranteesSummary(const TDesign& design);
