#include "CheckText.h"

#include <cmath>

#include "QuantityText.h"

std::string Shown(double value)
{
    return FormatQuantity(value, 5);
}

// "−11,23 %", "10 %": two decimals at the most say a deviation.
std::string PercentText(double share)
{
    const double percent = std::round(share * 1e4) / 100;
    if (!std::isfinite(percent))
        return Shown(share * 100) + " %";
    std::string text = FormatQuantity(percent == 0 ? 0 : percent, 15);
    if (!text.empty() && text[0] == '-')
        text.replace(0, 1, "\u2212");
    return text + " %";
}
