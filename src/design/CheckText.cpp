#include "CheckText.h"

#include "QuantityText.h"

std::string Shown(double value)
{
    return FormatQuantity(value, 5);
}

std::string PercentText(double share)
{
    return Shown(share * 100) + " %";
}
