#include "GuaranteedValues.h"

std::vector<TGuaranteedValue> GuaranteedValues(const TDesign&)
{
    return {};
}

std::string ToleranceText(const TGuaranteedValue&, char32_t)
{
    return {};
}

std::string VerdictText(const TGuaranteedValue&)
{
    return {};
}
