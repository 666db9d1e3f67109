#pragma once

#include <numbers>

inline constexpr double Pi = std::numbers::pi;

// Table sizes are decimals in binary: a ratio or deviation on a bound must count as on it.
inline constexpr double Slack = 1e-9;
