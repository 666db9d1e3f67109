#include "TableValueText.h"

#include <cmath>

#include "QuantityText.h"

std::string ConfidenceName(TConfidence confidence)
{
    switch (confidence) {
    case TConfidence::Exact: return "точное";
    case TConfidence::High: return "высокая";
    case TConfidence::Medium: return "средняя";
    case TConfidence::Low: return "низкая";
    }
    return {};
}

std::string RangeText(const TRange& range, char32_t decimalMark)
{
    const bool hasMin = std::isfinite(range.Min);
    const bool hasMax = std::isfinite(range.Max);
    const auto text = [decimalMark](double value) { return FormatQuantity(value, 5, decimalMark); };
    if (hasMin && hasMax)
        return text(range.Min) + " … " + text(range.Max);
    if (hasMin)
        return "≥ " + text(range.Min);
    if (hasMax)
        return "≤ " + text(range.Max);
    return {};
}

std::string RangeText(const TTableValue& value, char32_t decimalMark)
{
    return RangeText({value.Recommended.Min * value.Scale, value.Recommended.Max * value.Scale}, decimalMark);
}
