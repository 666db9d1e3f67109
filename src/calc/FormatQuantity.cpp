#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "DecimalMark.h"
#include "Errors.h"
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
struct TRoundedDigits {
    std::uint64_t value;
    int count;
    int exponent;
};

// floor(n / 10^j) for n < 2^60 by one multiplication (Granlund and Montgomery: m = ceil(2^(60+l)
// / 10^j) with 2^l >= 10^j is exact for every such n), not a division by a run-time divisor.
struct Reciprocal {
    unsigned __int128 factor;
    int shift;
};

constexpr Reciprocal ReciprocalOf(std::uint64_t divisor)
{
    int l = 0;
    while ((std::uint64_t{1} << l) < divisor)
        ++l;
    const unsigned __int128 power = static_cast<unsigned __int128>(1) << (60 + l);
    return {(power + divisor - 1) / divisor, 60 + l};
}

constexpr Reciprocal Reciprocals[] = {
    ReciprocalOf(Pow10(0)),  ReciprocalOf(Pow10(1)),  ReciprocalOf(Pow10(2)),
    ReciprocalOf(Pow10(3)),  ReciprocalOf(Pow10(4)),  ReciprocalOf(Pow10(5)),
    ReciprocalOf(Pow10(6)),  ReciprocalOf(Pow10(7)),  ReciprocalOf(Pow10(8)),
    ReciprocalOf(Pow10(9)),  ReciprocalOf(Pow10(10)), ReciprocalOf(Pow10(11)),
    ReciprocalOf(Pow10(12)), ReciprocalOf(Pow10(13)), ReciprocalOf(Pow10(14)),
    ReciprocalOf(Pow10(15)), ReciprocalOf(Pow10(16)),
};

std::uint64_t DivideByPowerOfTen(std::uint64_t n, int j)
{
    const Reciprocal r = Reciprocals[j];
    return static_cast<std::uint64_t>(n * r.factor >> r.shift);
}

TRoundedDigits RoundedDigits(long double magnitude, int precision)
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

    // 2. Round the figure, not the exact value, to P digits: ties go away from zero. With
    // a = 10^(17 - P), the P digits and the next, n = floor(figure / a), round to
    // floor((n + 5) / 10), which is floor((figure + 5a) / 10a): one division.
    std::uint64_t kept = figure;
    int count = FigureDigits;
    if (precision < FigureDigits) {
        kept = DivideByPowerOfTen(figure + 5 * WholePowers[FigureDigits - 1 - precision],
                                  FigureDigits - precision);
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

// The decimal mark's UTF-8 bytes: a single-byte mark, the usual one, without the encoder.
struct Mark {
    explicit Mark(char32_t c)
    {
        if (c < 0x80) {
            bytes[0] = static_cast<char>(c);
            size = 1;
        } else {
            const Utf8Char encoded(c);
            const std::string_view view = encoded.View();
            std::memcpy(bytes, view.data(), view.size());
            size = static_cast<int>(view.size());
        }
    }
    void WriteBefore(char*& end) const
    {
        if (size == 1) {
            *--end = bytes[0];
        } else {
            end -= size;
            std::memcpy(end, bytes, static_cast<std::size_t>(size));
        }
    }
    char bytes[4] = {};
    int size;
};

constexpr char DigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "4748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293"
    "949596979899";

// Writes the last `count` digits of `value` right to left, so that the last one stands just
// before `end`, and takes them off `value`.
void WriteDigits(char*& end, std::uint64_t& value, int count)
{
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (count != 0) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Writes the digits of d right to left before `end`, the mark before the last `fractionCount`
// of them when there are any.
void WriteDigitsWithMark(char* end, TRoundedDigits d, int fractionCount, const Mark& mark)
{
    std::uint64_t rest = d.value;
    if (fractionCount != 0) {
        WriteDigits(end, rest, fractionCount);
        mark.WriteBefore(end);
    }
    WriteDigits(end, rest, d.count - fractionCount);
}

enum class Form { Zero, Scientific, BelowOne, Whole, Fixed };

[[noreturn]] [[gnu::cold]] void RejectNotFinite(long double value)
{
    throw EMathError(std::isnan(value) ? "FormatQuantity: NaN has no number text"
                     : value > 0       ? "FormatQuantity: +infinity has no number text"
                                       : "FormatQuantity: -infinity has no number text");
}

} // namespace

std::string FormatQuantity(long double value, int precision)
{
    return FormatQuantity(value, precision, DecimalMark);
}

std::string FormatQuantity(long double value, int precision, char32_t decimalMark)
{
    // The value is read once; infinity and NaN have no text.
    const long double magnitude = std::fabs(value);
    if (!(magnitude <= LDBL_MAX)) [[unlikely]]
        RejectNotFinite(value);

    // The form and the text's size come first; the text is then laid out once, filled with
    // zeros, which are the zeros of the fixed forms, and the digits go in at their places.
    Form form = Form::Zero;
    TRoundedDigits d{0, 0, 0};
    int sign = 0;
    int exponent = 0, exponentMagnitude = 0, exponentSize = 0;
    const Mark mark(decimalMark);
    std::size_t size = 1; // "0": zero has no sign
    if (magnitude != 0) {
        precision = precision < 2 ? 2 : precision > FigureDigits ? FigureDigits : precision;
        d = RoundedDigits(magnitude, precision);
        sign = value < 0 ? 1 : 0; // nonzero and finite here: the sign bit itself
        const int x = d.exponent;
        if (x > precision || x < -3) { // d[,ddd]E[-]n
            form = Form::Scientific;
            exponent = x - 1;
            exponentMagnitude = exponent < 0 ? -exponent : exponent;
            exponentSize = exponent < 0 ? 2 : 1;
            for (int rest = exponentMagnitude / 10; rest != 0; rest /= 10)
                ++exponentSize;
            const int digitsSize = d.count > 1 ? d.count + mark.size : 1;
            size = static_cast<std::size_t>(sign + digitsSize + 1 + exponentSize);
        } else if (x <= 0) { // 0,000ddd
            form = Form::BelowOne;
            size = static_cast<std::size_t>(sign + 1 + mark.size - x + d.count);
        } else if (d.count <= x) { // ddd000
            form = Form::Whole;
            size = static_cast<std::size_t>(sign + x);
        } else { // ddd,ddd
            form = Form::Fixed;
            size = static_cast<std::size_t>(sign + d.count + mark.size);
        }
    }

    std::string out(size, '0');
    char* const text = out.data();
    char* const end = text + size;
    switch (form) {
    case Form::Zero:
        break;
    case Form::Scientific: {
        char* p = end;
        int rest = exponentMagnitude;
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (exponent < 0)
            *--p = '-';
        *--p = 'E';
        WriteDigitsWithMark(p, d, d.count - 1, mark);
        break;
    }
    case Form::BelowOne: {
        char* p = text + sign + 1;
        mark.WriteBefore(p += mark.size);
        std::uint64_t rest = d.value;
        p = end;
        WriteDigits(p, rest, d.count);
        break;
    }
    case Form::Whole: {
        char* p = text + sign + d.count;
        std::uint64_t rest = d.value;
        WriteDigits(p, rest, d.count);
        break;
    }
    case Form::Fixed:
        WriteDigitsWithMark(end, d, d.count - d.exponent, mark);
        break;
    }
    if (sign)
        text[0] = '-';
    return out;
}
