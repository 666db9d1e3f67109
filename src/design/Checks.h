#pragma once

#include <string>
#include <vector>

#include "LazyText.h"

// A warning is advice: a result outside the recommended range, the result stands. A failed
// check is a limit the design is held to and does not keep (a guarantee beyond its tolerance,
// the heating or the stress of a short circuit, a rise): the design is not acceptable as it is.
// An impossible input never becomes a check: it ends the stage with EDesignError.
enum class TCheckLevel { Passed, Warning, Failed };

struct TCheck {
    std::string Key;      // the quantity checked, as its result is named ("beta", "Jav")
    TCheckLevel Level = TCheckLevel::Passed;
    TLazyText Wording;    // Russian, whole sentence: what is off and what usually mends it

    std::string Message() const { return Wording.Text(); }
};

using TChecks = std::vector<TCheck>;

// A warning worded `warning` where `warn` holds, else passed, worded `passed`.
TCheck WarningIf(const char* key, bool warn, std::string warning, std::string passed);

// True when any check of the list is a warning or failed.
bool HasWarnings(const TChecks& checks);

// True when any check of the list is failed.
bool HasFailed(const TChecks& checks);
