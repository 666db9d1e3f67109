#include "Checks.h"

#include <algorithm>
#include <utility>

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

TCheck WarningIf(const char* key, bool warn, std::string warning, std::string passed)
{
    return {key, warn ? TCheckLevel::Warning : TCheckLevel::Passed, std::move(warn ? warning : passed)};
}
