#include "TurnRounding.h"

#include <algorithm>
#include <cmath>

namespace {

double Decimal12(double x)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, 11 - std::floor(std::log10(std::abs(x))));
    return std::round(x * scale) / scale;
}

// Beyond what any winding has; keeps the conversion defined for every input.
int Clamped(double turns)
{
    return std::isnan(turns) ? 0 : int(std::clamp(turns, -1e9, 1e9));
}

} // namespace

int NearestTurns(double turns)
{
    return Clamped(std::round(Decimal12(turns)));
}

int TurnsUp(double turns)
{
    return Clamped(std::ceil(Decimal12(turns)));
}

int TurnsDown(double turns)
{
    return Clamped(std::floor(Decimal12(turns)));
}
