#pragma once

#include <string_view>

// The guards of a stage's explicit input: each raises EDesignError naming the quantity, in
// the window's words, when no transformer can have the value.
void RequirePositive(double value, std::string_view what);
void RequireFraction(double value, std::string_view what);  // 0 < value ≤ 1
void RequireNonNegative(double value, std::string_view what);

// A count the designer gives as a number: raises EDesignError unless it is a whole number from
// `least` to `most`.
int RequireWhole(double value, std::string_view what, int least, int most);
