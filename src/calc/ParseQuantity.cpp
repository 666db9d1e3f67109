#include <cmath>
#include <cstdint>

#include "DecimalMark.h"
#include "Errors.h"
#include "PowersOfTen.h"
#include "QuantityText.h"
#include "Utf8.h"

namespace {

constexpr std::string_view MessageHead = "'";
constexpr std::string_view MessageTail = "' is not a valid floating point value";
constexpr std::size_t MessageLimit = 4096;

[[noreturn]] void Reject(std::string_view text)
{
    const std::size_t length =
        MessageHead.size() + CountCharacters(text) + MessageTail.size();
    if (length > MessageLimit)
        throw EConvertError("Format result longer than 4096 characters");
    std::string message;
    message.reserve(MessageHead.size() + text.size() + MessageTail.size());
    message.append(MessageHead).append(text).append(MessageTail);
    throw EConvertError(std::move(message));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, std::size_t at, std::string_view part)
{
    if (text.size() - at < part.size())
        return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (text[at + i] != part[i])
            return false;
    return true;
}

// M := M × 10 + digit at working precision.
class Digits {
public:
    void Append(char digit)
    {
        const unsigned d = static_cast<unsigned>(digit - '0');
        if (!wide_ && whole_ <= WholeLimit) {
            whole_ = whole_ * 10 + d;
        } else {
            value_ = Value() * 10 + d;
            wide_ = true;
        }
    }
    long double Value() const { return wide_ ? value_ : static_cast<long double>(whole_); }

    // M × 10^k; an M that left the working range stays infinite.
    long double Scaled(std::int64_t k) const
    {
        if (!wide_)
            return k == 0 ? static_cast<long double>(whole_) : ScaleByPowerOfTen(whole_, k);
        return std::isinf(value_) ? value_ : ScaleByPowerOfTen(value_, k);
    }

private:
    static constexpr std::uint64_t WholeLimit = (UINT64_MAX - 9) / 10;
    std::uint64_t whole_ = 0;
    long double value_ = 0;
    bool wide_ = false;
};

// The written reading, for every text. Kept out of line, so that the plain texts' path stays
// short.
[[gnu::noinline]] long double ReadText(std::string_view text, char32_t decimalMark)
{
    const Utf8Char mark(decimalMark);
    std::size_t i = 0;
    const std::size_t end = text.size();
    const auto skipBlanks = [&] {
        while (i < end && text[i] == ' ')
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The digits before and after the mark form one whole number M, built digit by digit.
    // While M fits 64 bits every step is exact, so whole-number arithmetic gives the same M.
    Digits digits;
    bool taken = false;
    while (i < end && IsDigit(text[i])) {
        digits.Append(text[i++]);
        taken = true;
    }
    std::int64_t fractionDigits = 0;
    if (StartsWith(text, i, mark.View())) {
        i += mark.View().size();
        taken = true;
        while (i < end && IsDigit(text[i])) {
            digits.Append(text[i++]);
            ++fractionDigits;
        }
    }
    if (!taken)
        Reject(text);

    // Exponent digits are taken only while the exponent is below 500, so it never exceeds
    // 4999; a digit left over rejects the text below.
    int exponent = 0;
    bool negativeExponent = false;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < end && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
    }
    skipBlanks();
    if (i != end)
        Reject(text);

    // Beyond the working range is no number; an underflow is no failure.
    const std::int64_t k = (negativeExponent ? -exponent : exponent) - fractionDigits;
    const long double value = digits.Scaled(k);
    if (std::isinf(value))
        Reject(text);
    return negative ? -value : value;
}

// The texts the windows mostly see: an optional sign, digits with at most one single-byte mark
// among them, at most 19 digits and nothing else. Then M is exact in 64 bits, as the general
// reading builds it, and M × 10^-f is one division by a tabulated power, as ScaleByPowerOfTen
// makes it: the same value, read in one pass. Any other text is left to the general reading.
[[gnu::always_inline]] inline bool ReadPlainText(std::string_view text, char mark,
                                                long double& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end)
        return false;
    const bool negative = *p == '-';
    p += negative || *p == '+';
    const char* const first = p;
    const char* markAt = nullptr;
    std::uint64_t whole = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit <= 9)
            whole = whole * 10 + digit;
        else if (*p == mark && !markAt)
            markAt = p;
        else
            return false;
    }
    const std::ptrdiff_t fractionDigits = markAt ? end - markAt - 1 : 0;
    const std::ptrdiff_t digitCount = end - first - (markAt != nullptr);
    if (digitCount == 0 || digitCount > 19)
        return false;
    const long double m = static_cast<long double>(whole);
    const long double v = fractionDigits == 0 ? m : m / PowersOfTen::Units[fractionDigits];
    value = negative ? -v : v;
    return true;
}

} // namespace

long double ParseQuantity(std::string_view text)
{
    return ParseQuantity(text, DecimalMark);
}

long double ParseQuantity(std::string_view text, char32_t decimalMark)
{
    // A blank mark would be taken for a leading blank by the written reading: it reads those.
    long double value;
    if (decimalMark < 0x80 && decimalMark != U' ' &&
        ReadPlainText(text, static_cast<char>(decimalMark), value))
        return value;
    return ReadText(text, decimalMark);
}
