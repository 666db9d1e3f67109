#pragma once

#include <cstdint>
#include <cstring>

// The x87 extended format as stored: an explicit 64-bit significand, then 15 exponent bits
// biased by 16383 and the sign.
struct ExtendedBits {
    static constexpr int Bias = 16383;

    std::uint64_t significand;
    std::uint16_t signAndExponent;

    int BiasedExponent() const { return signAndExponent & 0x7FFF; }
    bool Negative() const { return signAndExponent & 0x8000; }
};

inline ExtendedBits BitsOf(long double value)
{
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof bits.signAndExponent);
    return bits;
}

inline long double FromBits(ExtendedBits bits)
{
    long double value = 0;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return value;
}
