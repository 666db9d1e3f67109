#pragma once

#include <string>

#include "TableValue.h"

// How the windows and the report write a table value's confidence and recommended range.

// Russian: "точное", "высокая", "средняя", "низкая".
std::string ConfidenceName(TConfidence confidence);

// "1,55 … 1,65", "≥ 0,9", "≤ 2,4" at 5 digits, or empty when both bounds are open; a bound
// that is not a finite number is open.
std::string RangeText(const TRange& range, char32_t decimalMark);

// The recommended range in the value's shown unit.
std::string RangeText(const TTableValue& value, char32_t decimalMark);
