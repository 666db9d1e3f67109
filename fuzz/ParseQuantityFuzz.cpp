// Arbitrary bytes as an input field's text, under both decimal marks. Whatever is accepted is
// stored and written; every rejection must be the conversion error with its exact message, and
// every stored value must come back in the same six bytes from its 18-digit text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Errors.h"
#include "Extended.h"
#include "QuantityText.h"
#include "Utf8.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::string ExpectedMessage(std::string_view text)
{
    if (CountCharacters(text) > 4058)
        return "Format result longer than 4096 characters";
    return "'" + std::string(text) + "' is not a valid floating point value";
}

void Check(std::string_view text, char32_t mark)
{
    long double value = 0;
    try {
        value = ParseQuantity(text, mark);
    } catch (const EConvertError& e) {
        Require(e.Message() == ExpectedMessage(text));
        return;
    }
    TReal48 stored;
    try {
        stored = Store(value);
    } catch (const EOverflow&) {
        return;
    }
    for (const int precision : {5, 7})
        Require(!FormatQuantity(stored.Value(), precision, mark).empty());
    const std::string exact = FormatQuantity(stored.Value(), 18, mark);
    Require(Store(ParseQuantity(exact, mark)) == stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, U',');
    Check(text, U'.');
    return 0;
}
