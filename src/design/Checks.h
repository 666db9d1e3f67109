#pragma once

#include <string>
#include <vector>

// A warning marks a result outside the recommended range or tolerance; the result stands.
// An impossible input never becomes a check: it ends the stage with EDesignError.
enum class TCheckLevel { Passed, Warning };

struct TCheck {
    std::string Key;      // the quantity checked, as its result is named ("beta", "Jav")
    TCheckLevel Level = TCheckLevel::Passed;
    std::string Message;  // Russian, whole sentence: what is off and what usually mends it
};

using TChecks = std::vector<TCheck>;

// True when any check of the list is a warning.
bool HasWarnings(const TChecks& checks);
