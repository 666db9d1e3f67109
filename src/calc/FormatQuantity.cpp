#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "DecimalMark.h"
#include "PowersOfTen.h"
#include "QuantityText.h"
#include "Utf8.h"

namespace {

constexpr int FigureDigits = 18;

constexpr std::uint64_t Pow10(int n) { return n == 0 ? 1 : 10 * Pow10(n - 1); }

constexpr std::uint64_t WholePowers[] = {
    Pow10(0),  Pow10(1),  Pow10(2),  Pow10(3),  Pow10(4),  Pow10(5),  Pow10(6),
    Pow10(7),  Pow10(8),  Pow10(9),  Pow10(10), Pow10(11), Pow10(12), Pow10(13),
    Pow10(14), Pow10(15), Pow10(16), Pow10(17), Pow10(18),
};

// To nearest, ties to even, under the rounding of the arithmetic control.
std::uint64_t RoundToWhole(long double v) { return static_cast<std::uint64_t>(std::llrint(v)); }

// X is floor((e - 1) · log10 2) + 1 or one above it, e the binary exponent: 2^(e-1) <= v < 2^e.
// e is read off v rounded to double, which costs no trip of v through memory and is at most one
// too high; a guess at most one off either way, which the 18-digit figure then settles.
int GuessDecimalExponent(long double v)
{
    const double rounded = static_cast<double>(v);
    const int e = rounded >= DBL_MIN && rounded <= DBL_MAX
                      ? static_cast<int>(std::bit_cast<std::uint64_t>(rounded) >> 52) - 1022
                      : std::ilogb(v) + 1;
    return static_cast<int>((std::int64_t{e - 1} * 1292913986) >> 32) + 1;
}

// A value's digits D, without trailing zeros, and its decimal exponent X:
// |v| ≈ 0.D × 10^X.
struct Digits {
    std::uint64_t value;
    int count;
    int exponent;
};

Digits RoundedDigits(long double magnitude, int precision)
{
    // 1. The figure |v| × 10^(18 - X), rounded to a whole number of exactly 18 digits.
    const auto figureAt = [magnitude](int x) {
        return RoundToWhole(ScaleByPowerOfTen(magnitude, FigureDigits - x));
    };
    int x = GuessDecimalExponent(magnitude);
    std::uint64_t figure = figureAt(x);
    if (figure >= WholePowers[FigureDigits])
        figure = figureAt(++x);
    else if (figure < WholePowers[FigureDigits - 1])
        figure = figureAt(--x);

    // 2. Round the figure, not the exact value, to P digits: ties go away from zero.
    std::uint64_t kept = figure;
    int count = FigureDigits;
    if (precision < FigureDigits) {
        const std::uint64_t withNext = figure / WholePowers[FigureDigits - 1 - precision];
        kept = withNext / 10 + (withNext % 10 >= 5);
        count = precision;
        if (kept == WholePowers[precision]) { // carried out of the first digit
            kept = 1;
            count = 1;
            ++x;
        }
    }
    while (kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    return {kept, count, x};
}

// Writes the digits of d right to left, so that the last one stands just before `end`; the
// mark goes in after the last `fractionCount` of them.
void WriteDigits(char* end, Digits d, int fractionCount, std::string_view mark)
{
    std::uint64_t rest = d.value;
    for (int i = 1; i <= d.count; ++i) {
        *--end = static_cast<char>('0' + rest % 10);
        rest /= 10;
        if (i == fractionCount) {
            end -= mark.size();
            std::memcpy(end, mark.data(), mark.size());
        }
    }
}

} // namespace

std::string FormatQuantity(long double value, int precision)
{
    return FormatQuantity(value, precision, DecimalMark);
}

std::string FormatQuantity(long double value, int precision, char32_t decimalMark)
{
    if (value == 0)
        return "0";
    precision = precision < 2 ? 2 : precision > FigureDigits ? FigureDigits : precision;
    const Digits d = RoundedDigits(std::fabs(value), precision);
    const int x = d.exponent;
    const Utf8Char markChar(decimalMark);
    const std::string_view mark = markChar.View();
    const auto markSize = static_cast<int>(mark.size());
    const int sign = value < 0 ? 1 : 0;

    // The text is laid out first and filled with zeros, which are the zeros of the fixed
    // forms; the digits then go in at their places, right to left.
    std::string out;
    if (x > precision || x < -3) { // d[,ddd]E[-]n
        const int exponent = x - 1;
        const int magnitude = exponent < 0 ? -exponent : exponent;
        int exponentSize = exponent < 0 ? 2 : 1;
        for (int rest = magnitude / 10; rest != 0; rest /= 10)
            ++exponentSize;
        const int digitsSize = d.count > 1 ? d.count + markSize : 1;
        out.assign(static_cast<std::size_t>(sign + digitsSize + 1 + exponentSize), '0');
        char* p = out.data() + out.size();
        int rest = magnitude;
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (exponent < 0)
            *--p = '-';
        *--p = 'E';
        WriteDigits(p, d, d.count - 1, mark);
    } else if (x <= 0) { // 0,000ddd
        out.assign(static_cast<std::size_t>(sign + 1 + markSize - x + d.count), '0');
        std::memcpy(out.data() + sign + 1, mark.data(), mark.size());
        WriteDigits(out.data() + out.size(), d, 0, mark);
    } else if (d.count <= x) { // ddd000
        out.assign(static_cast<std::size_t>(sign + x), '0');
        WriteDigits(out.data() + sign + d.count, d, 0, mark);
    } else { // ddd,ddd
        out.assign(static_cast<std::size_t>(sign + d.count + markSize), '0');
        WriteDigits(out.data() + out.size(), d, d.count - x, mark);
    }
    if (sign)
        out[0] = '-';
    return out;
}
