#pragma once

#include <string>
#include <string_view>

// A quantity's name in a guard's message, in up to three parts («число витков обмотки », «ВН»,
// « d»), joined only when the guard raises.
struct TQuantityName {
    TQuantityName(const char* name) : Parts{name, {}, {}} {}
    TQuantityName(const std::string& name) : Parts{name, {}, {}} {}
    TQuantityName(std::string_view first, std::string_view second, std::string_view third = {})
        : Parts{first, second, third}
    {
    }

    std::string_view Parts[3];
};

// The most entries a list of a file or a table may have, and the most parallel wires of a turn.
inline constexpr int MaxListSize = 1000;
inline constexpr int MaxParallels = 16;

// The guards of a stage's explicit input: each raises EDesignError naming the quantity, in
// the window's words, when no transformer can have the value.
void RequirePositive(double value, const TQuantityName& what);
void RequireFraction(double value, const TQuantityName& what);  // 0 < value ≤ 1
void RequireNonNegative(double value, const TQuantityName& what);

// A count the designer gives as a number: raises EDesignError unless it is a whole number from
// `least` to `most`.
int RequireWhole(double value, const TQuantityName& what, int least, int most);
