#include "Checks.h"

#include <algorithm>

bool HasWarnings(const TChecks& checks)
{
    return std::any_of(checks.begin(), checks.end(),
                       [](const TCheck& check) { return check.Level != TCheckLevel::Passed; });
}

bool HasFailed(const TChecks& checks)
{
    return std::any_of(checks.begin(), checks.end(),
                       [](const TCheck& check) { return check.Level == TCheckLevel::Failed; });
}
