#pragma once

#include <array>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the working precision is the x87 80-bit extended format");

// The 6-byte real in which every quantity is stored: byte 0 the exponent biased by 129
// (0 means zero), bytes 1..5 the 39 fraction bits below the leading 1, least significant first,
// and the sign in the top bit of byte 5. Every value is exact at working precision.
class TReal48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr TReal48() = default;
    static constexpr TReal48 FromBytes(const Bytes& bytes) { return TReal48(bytes); }

    // Rounds the 64-bit significand to 40 bits, half away from zero, then applies the limits:
    // below 2^-128 becomes zero, 2^127 or more (or no finite number at all) raises EOverflow.
    static TReal48 Round(long double value);

    // Exact.
    long double Value() const;

    const Bytes& bytes() const { return bytes_; }
    friend bool operator==(const TReal48&, const TReal48&) = default;

private:
    explicit constexpr TReal48(const Bytes& bytes) : bytes_(bytes) {}

    Bytes bytes_{};
};
