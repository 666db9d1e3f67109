#pragma once

#include <cstdint>

// x × 10^k at working precision, the power applied as up to three tabulated factors one after
// the other: 10^(|k| mod 32), 10^(32 × ((|k| div 32) mod 16)), 10^(512 × (|k| div 512)).
// A k of -5120 or less gives zero; k must stay below 5120.
long double ScaleByPowerOfTen(long double x, std::int64_t k);
