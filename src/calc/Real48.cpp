#include "Real48.h"

#include "Errors.h"
#include "ExtendedBits.h"

namespace {

constexpr int StoredBias = 129;
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 39) - 1;

} // namespace

TReal48 TReal48::Round(long double value)
{
    const ExtendedBits bits = BitsOf(value);
    const bool negative = bits.Negative();
    const int biased = bits.BiasedExponent();
    if (biased == 0x7FFF) // infinity or not-a-number
        throw EOverflow();
    if (biased == 0) // zero, or a denormal far below the stored range
        return TReal48();

    // Keep the upper 40 bits; the highest dropped bit rounds half away from zero.
    int exponent = biased - ExtendedBits::Bias;
    std::uint64_t kept = bits.significand >> 24;
    if ((bits.significand >> 23) & 1)
        ++kept;
    if (kept >> 40) { // carried out of the significand: it becomes 1.0
        kept >>= 1;
        ++exponent;
    }

    // The limits apply to the rounded value.
    if (exponent < -128)
        return TReal48();
    if (exponent >= 127)
        throw EOverflow();

    const std::uint64_t fraction = kept & FractionMask;
    Bytes bytes{};
    bytes[0] = static_cast<std::uint8_t>(exponent + StoredBias);
    for (int i = 1; i <= 5; ++i)
        bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    if (negative)
        bytes[5] |= 0x80;
    return TReal48(bytes);
}

long double TReal48::Value() const
{
    if (bytes_[0] == 0)
        return 0;
    std::uint64_t fraction = bytes_[5] & 0x7F;
    for (int i = 4; i >= 1; --i)
        fraction = fraction << 8 | bytes_[i];
    const std::uint64_t significand = (std::uint64_t{1} << 39 | fraction) << 24;
    const int biased = bytes_[0] - StoredBias + ExtendedBits::Bias;
    const std::uint16_t sign = (bytes_[5] & 0x80) ? 0x8000 : 0;
    return FromBits({significand, static_cast<std::uint16_t>(sign | biased)});
}
