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

} // namespace

long double ParseQuantity(std::string_view text)
{
    return ParseQuantity(text, DecimalMark);
}

long double ParseQuantity(std::string_view text, char32_t decimalMark)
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
    long double digits = 0;
    bool taken = false;
    while (i < end && IsDigit(text[i])) {
        digits = digits * 10 + (text[i++] - '0');
        taken = true;
    }
    std::int64_t fractionDigits = 0;
    if (text.substr(i).starts_with(mark.View())) {
        i += mark.View().size();
        taken = true;
        while (i < end && IsDigit(text[i])) {
            digits = digits * 10 + (text[i++] - '0');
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
    const long double value = std::isinf(digits) ? digits : ScaleByPowerOfTen(digits, k);
    if (std::isinf(value))
        Reject(text);
    return negative ? -value : value;
}
