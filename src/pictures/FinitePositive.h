#pragma once

#include <cmath>

// A figure a picture can be drawn to: a number, and above zero.
inline bool FinitePositive(double v)
{
    return std::isfinite(v) && v > 0;
}
