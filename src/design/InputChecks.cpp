#include "InputChecks.h"

#include <cmath>
#include <string>

#include "DesignErrors.h"

namespace {

[[noreturn]] void Impossible(const TQuantityName& what, std::string_view expected)
{
    std::string name;
    for (const std::string_view part : what.Parts)
        name += part;
    throw EDesignError("Недопустимое значение: " + name + " — ожидается " + std::string(expected) + ".");
}

} // namespace

void RequirePositive(double value, const TQuantityName& what)
{
    if (!(value > 0) || !std::isfinite(value))
        Impossible(what, "положительное число");
}

void RequireFraction(double value, const TQuantityName& what)
{
    if (!(value > 0 && value <= 1))
        Impossible(what, "число больше 0 и не больше 1");
}

void RequireNonNegative(double value, const TQuantityName& what)
{
    if (!(value >= 0) || !std::isfinite(value))
        Impossible(what, "неотрицательное число");
}

int RequireWhole(double value, const TQuantityName& what, int least, int most)
{
    if (!(value >= least && value <= most) || value != std::floor(value))
        Impossible(what, "целое число от " + std::to_string(least) + " до " + std::to_string(most));
    return int(value);
}
