#include "InputChecks.h"

#include <cmath>
#include <string>

#include "DesignErrors.h"

namespace {

[[noreturn]] void Impossible(std::string_view what, std::string_view expected)
{
    throw EDesignError("Недопустимое значение: " + std::string(what) + " — ожидается " +
                       std::string(expected) + ".");
}

} // namespace

void RequirePositive(double value, std::string_view what)
{
    if (!(value > 0) || !std::isfinite(value))
        Impossible(what, "положительное число");
}

void RequireFraction(double value, std::string_view what)
{
    if (!(value > 0 && value <= 1))
        Impossible(what, "число больше 0 и не больше 1");
}

void RequireNonNegative(double value, std::string_view what)
{
    if (!(value >= 0) || !std::isfinite(value))
        Impossible(what, "неотрицательное число");
}

int RequireWhole(double value, std::string_view what, int least, int most)
{
    if (!(value >= least && value <= most) || value != std::floor(value))
        Impossible(what, "целое число от " + std::to_string(least) + " до " + std::to_string(most));
    return int(value);
}
