#pragma once

#include <string_view>

// The guards of a stage's explicit input: each raises EDesignError naming the quantity, in
// the window's words, when no transformer can have the value.
void RequirePositive(double value, std::string_view what);
void RequireFraction(double value, std::string_view what);  // 0 < value ≤ 1
