#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "DecimalMark.h"
#include "Errors.h"
#include "Extended.h"
#include "QuantityText.h"

namespace {

std::string MessageOf(const std::string& text, char32_t mark)
{
    try {
        ParseQuantity(text, mark);
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "accepted";
}

struct ParseCase {
    const char* text;
    char32_t mark;
    std::optional<long double> value; // nullopt: rejected
};

TEST(ParseQuantity, AcceptsAndRejects)
{
    const ParseCase cases[] = {
        // The decimal mark is the one given, never the other.
        {"6,5", U',', 6.5L},
        {"  6,5   ", U',', 6.5L},
        {"6.5", U',', std::nullopt},
        {"6.5", U'.', 6.5L},
        {"6,5", U'.', std::nullopt},
        {"0,4", U'.', std::nullopt},
        {"1٫5", U'٫', 1.5L},
        // Signs, and digits on either side of the mark.
        {"+3", U',', 3.0L},
        {"-,5", U',', -0.5L},
        {",5", U',', 0.5L},
        {"5,", U',', 5.0L},
        {",", U',', 0.0L},
        {"-,", U',', 0.0L},
        {"- 5", U',', std::nullopt},
        {"+-5", U',', std::nullopt},
        {"\t5", U',', std::nullopt},
        {"5\t", U',', std::nullopt},
        {"1 000", U',', std::nullopt},
        {"", U',', std::nullopt},
        {"   ", U',', std::nullopt},
        {"-", U',', std::nullopt},
        {"5 кВ", U',', std::nullopt},
        {"0x10", U',', std::nullopt},
        // Exponents.
        {"1E3", U',', 1000.0L},
        {"1e3", U',', 1000.0L},
        {"1e+3", U',', 1000.0L},
        {"25e-1", U',', 2.5L},
        {"1e", U',', 1.0L},
        {"1e-", U',', 1.0L},
        {"E5", U',', std::nullopt},
        {",e5", U',', 0.0L},
        {"1e 3", U',', std::nullopt},
        {"1e0000000003", U',', 1000.0L},
        // The exponent stops growing at 500, the working range at about 1.19E4932.
        {"1e4999", U',', std::nullopt},
        {"1e5000", U',', std::nullopt},
        {"1e-4999", U',', 0.0L},
        {"1e-6000", U',', std::nullopt}, // the exponent's last digit is left untaken
        {"1,2e4932", U',', std::nullopt},
        // Tabulated powers, each correctly rounded: a multiplied chain would drift.
        {"1e28", U',', 0x813F3978F8940984p+30L},
        {"1e32", U',', 0x9DC5ADA82B70B59Ep+43L},
        {"1e512", U',', 0xE319A0AEA60E91C7p+1637L},
        {"1e-32", U',', 1.0L / 0x9DC5ADA82B70B59Ep+43L},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(ParseQuantity(c.text, c.mark), *c.value);
        } else {
            EXPECT_THROW(ParseQuantity(c.text, c.mark), EConvertError);
        }
    }
}

TEST(ParseQuantity, TopOfTheWorkingRange)
{
    EXPECT_EQ(ParseQuantity("0," + std::string(200, '0') + "1e-4999", U','), 0.0L)
        << "a power of ten of -5120 or less gives zero";
    EXPECT_NEAR(static_cast<double>(ParseQuantity("1e4932", U',') / 1e4932L), 1.0, 1e-15);
    EXPECT_GT(ParseQuantity("1e-4940", U','), 0.0L) << "an underflow to a denormal is no failure";
}

TEST(ParseQuantity, NegativeZeroStoresAsZero)
{
    const long double value = ParseQuantity("-0", U',');
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(Store(value), TReal48());
    EXPECT_EQ(FormatQuantity(Store(value).Value(), 5, U','), "0");
}

// Storing applies the 6-byte range and its rounding to what was read.
TEST(ParseQuantity, StoringWhatWasRead)
{
    EXPECT_EQ(Store(ParseQuantity("2,99999999999999", U',')).Value(), 3.0L);
    EXPECT_LT(Store(ParseQuantity("2,9999999999", U',')).Value(), 3.0L);
    EXPECT_EQ(Store(ParseQuantity("1e-40", U',')), TReal48());
    EXPECT_THROW(Store(ParseQuantity("1e40", U',')), EOverflow);
    EXPECT_THROW(Store(ParseQuantity("1e500", U',')), EOverflow);
}

TEST(ParseQuantity, MessageNamesTheWholeText)
{
    EXPECT_EQ(MessageOf("6.5", U','), "'6.5' is not a valid floating point value");
    EXPECT_EQ(MessageOf("", U','), "'' is not a valid floating point value");
    EXPECT_EQ(MessageOf("  1 000 ", U','), "'  1 000 ' is not a valid floating point value");
    EXPECT_EQ(MessageOf("пять", U','), "'пять' is not a valid floating point value");
}

// A message of 4097 characters or more gives way to a fixed one; characters, not bytes.
TEST(ParseQuantity, MessageLimit)
{
    const std::string longest = "'" + std::string(4058, 'x') + "' is not a valid floating point value";
    ASSERT_EQ(longest.size(), 4096u);
    EXPECT_EQ(MessageOf(std::string(4058, 'x'), U','), longest);
    EXPECT_EQ(MessageOf(std::string(4059, 'x'), U','), "Format result longer than 4096 characters");

    std::string cyrillic;
    for (int i = 0; i < 4058; ++i)
        cyrillic += "ж";
    EXPECT_NE(MessageOf(cyrillic, U','), "Format result longer than 4096 characters");
    EXPECT_EQ(MessageOf(cyrillic + "ж", U','), "Format result longer than 4096 characters");
}

TEST(ParseQuantity, MegabyteTexts)
{
    const std::size_t size = 8 << 20;
    EXPECT_EQ(MessageOf(std::string(size, 'x'), U','), "Format result longer than 4096 characters");
    EXPECT_EQ(MessageOf("1" + std::string(size, ' ') + "1", U','),
              "Format result longer than 4096 characters");
    EXPECT_EQ(ParseQuantity(std::string(size, ' ') + "7" + std::string(size, ' '), U','), 7.0L);
    EXPECT_EQ(ParseQuantity(std::string(size, '0') + "7", U','), 7.0L);
    EXPECT_EQ(ParseQuantity("7,5" + std::string(20, '0'), U','), 7.5L);
    EXPECT_EQ(MessageOf("7," + std::string(size, '0'), U','), "Format result longer than 4096 characters")
        << "all digits form one whole number, which leaves the working range";
    EXPECT_EQ(MessageOf(std::string(size, '9'), U','), "Format result longer than 4096 characters")
        << "an integer part beyond the working range is no number";
}

TEST(ParseQuantity, FollowsTheProcessDecimalMark)
{
    const char32_t saved = DecimalMark;
    DecimalMark = U',';
    EXPECT_EQ(ParseQuantity("6,5"), 6.5L);
    EXPECT_EQ(FormatQuantity(6.5L, 5), "6,5");
    DecimalMark = U'.';
    EXPECT_THROW(ParseQuantity("6,5"), EConvertError);
    EXPECT_EQ(FormatQuantity(6.5L, 5), "6.5");
    DecimalMark = saved;
}

// A plain text (sign, digits, one mark, at most 19 digits) is read in one pass; it must give
// the very value the written reading gives, which the same text reads through with an exponent
// of zero or a leading blank. Compared bit for bit, so that a zero keeps its sign.
TEST(ParseQuantity, PlainTextsReadAsTheWrittenReadingReads)
{
    const auto bits = [](long double v) {
        std::array<unsigned char, 10> b{};
        std::memcpy(b.data(), &v, b.size());
        return b;
    };
    const char* const texts[] = {
        "0", "7", "-7", "+7", "-0", "0,4", "6,5", "-0,0001", ",5", "5,", "-,5", "100000",
        "0000000000000000001",   // 19 digits
        "1234567890123456789",   // 19 digits
        "9999999999999999999",   // 19 digits, above 2^63
        "18446744073709551615",  // 20 digits: the written reading alone
        "1,234567890123456789",  // 19 digits with a fraction of 18
        ",1234567890123456789",  // a fraction of 19
        "0,0000000000000000001", // 20 digits
        "123456789012345678,9",
    };
    for (const char32_t mark : {U',', U'.', U'٫'}) {
        const std::string markText = mark == U',' ? "," : mark == U'.' ? "." : "٫";
        for (const char* text : texts) {
            std::string plain = text;
            if (const std::size_t at = plain.find(','); at != std::string::npos)
                plain.replace(at, 1, markText);
            SCOPED_TRACE(plain);
            const long double value = ParseQuantity(plain, mark);
            EXPECT_EQ(bits(value), bits(ParseQuantity(plain + "E0", mark)));
            EXPECT_EQ(bits(value), bits(ParseQuantity(" " + plain, mark)));
        }
    }
    // Not plain: left to the written reading, which rejects them.
    for (const char* text : {"", "-", "+", ",", "1,2,3", "--1", "1-", "1 2"})
        EXPECT_THROW(ParseQuantity(text, U'.'), EConvertError) << text;
}

} // namespace
