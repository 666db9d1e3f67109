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
