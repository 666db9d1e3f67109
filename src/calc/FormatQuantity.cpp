#include <cmath>
#include <cstdint>

#include "DecimalMark.h"
#include "PowersOfTen.h"
#include "QuantityText.h"
#include "Utf8.h"

namespace {

constexpr std::uint64_t Pow10(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

constexpr int FigureDigits = 18;
constexpr std::uint64_t FigureLow = Pow10(FigureDigits - 1);
constexpr std::uint64_t FigureHigh = Pow10(FigureDigits);

// The digits of a value: D (no trailing zero) times 10^(X - digit count of D).
struct Decimal {
    std::uint64_t digits;
    int exponent; // X: 10^(X-1) <= |v| < 10^X
};

// |v| × 10^(18 - X) rounded to a whole number of exactly 18 digits. The binary exponent puts
// X at the estimate or one above it; the figure itself tells which.
Decimal EighteenDigits(long double magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const auto figureAt = [magnitude](int x) {
        return static_cast<std::uint64_t>(
            std::llrint(ScaleByPowerOfTen(magnitude, FigureDigits - x)));
    };
    int x = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521L)) + 1;
    std::uint64_t figure = figureAt(x);
    if (figure >= FigureHigh)
        figure = figureAt(++x);
    return {figure, x};
}

// Round the 18-digit figure, not the exact value, to P digits: ties go away from zero.
Decimal RoundTo(Decimal d, int precision)
{
    const std::uint64_t dropped = Pow10(FigureDigits - precision);
    std::uint64_t kept = d.digits / dropped;
    if (precision < FigureDigits && d.digits / (dropped / 10) % 10 >= 5)
        ++kept;
    if (kept == Pow10(precision)) {
        kept = 1;
        ++d.exponent;
    }
    while (kept % 10 == 0)
        kept /= 10;
    return {kept, d.exponent};
}

void AppendDigits(std::string& out, std::string_view digits, std::string_view mark)
{
    out.append(digits.substr(0, 1));
    if (digits.size() > 1)
        out.append(mark).append(digits.substr(1));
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
    const Decimal d = RoundTo(EighteenDigits(std::fabs(value)), precision);

    char buffer[FigureDigits];
    std::size_t count = 0;
    for (std::uint64_t rest = d.digits; rest != 0; rest /= 10)
        buffer[FigureDigits - ++count] = static_cast<char>('0' + rest % 10);
    const std::string_view digits(buffer + FigureDigits - count, count);
    const Utf8Char markChar(decimalMark);
    const std::string_view mark = markChar.View();
    const int x = d.exponent;

    std::string out;
    out.reserve(32);
    if (value < 0)
        out.push_back('-');
    if (x > precision || x < -3) {
        AppendDigits(out, digits, mark);
        out.push_back('E');
        out.append(std::to_string(x - 1));
    } else if (x <= 0) {
        out.push_back('0');
        out.append(mark).append(static_cast<std::size_t>(-x), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(x);
        out.append(digits.substr(0, whole));
        if (digits.size() < whole)
            out.append(whole - digits.size(), '0');
        else if (digits.size() > whole)
            out.append(mark).append(digits.substr(whole));
    }
    return out;
}
