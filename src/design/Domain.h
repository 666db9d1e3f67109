#pragma once

// What a designer may give a number: a range, whole or not, or a list of choices. The design
// file refuses a value outside its domain when it loads, the stages when a window gives one,
// and the search over the designer's choices walks it (by its step, or its list).

#include <limits>
#include <span>
#include <string>

#include "fields/Quantity.h"

struct TDomain {
    double Min = 0;
    double Max = 1e9;
    bool Whole = false;
    bool MinOpen = false;           // the least value itself is outside: "больше 0"
    std::span<const double> Choices = {};  // where not empty, the only values allowed
    double Step = 0;                // the search's step over the range; 0: none declared
};

// What keeps the value out of the domain, in Russian ("ожидается целое число от 1 до 3",
// "ожидается число от 0 до 1000 мм": the bounds in the unit shown); empty when it lies within.
std::string DomainFault(const TDomain& domain, double value, const TUnit& unit = Units::None);
