#include <gtest/gtest.h>

#include "Extended.h"
#include "QuantityText.h"
#include "Real48.h"

namespace {

// A decimal value as it is held once stored.
long double Held(const char* text) { return Store(ParseQuantity(text, U'.')).Value(); }

struct FormatCase {
    long double value;
    const char* atFive;
    const char* atSeven;
};

TEST(FormatQuantity, GeneralFormatAtFiveAndSevenDigits)
{
    const long double largest = TReal48::FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).Value();
    const long double smallest = TReal48::FromBytes({1, 0, 0, 0, 0, 0}).Value();
    const FormatCase cases[] = {
        {Held("0"), "0", "0"},
        {Held("1.97"), "1,97", "1,97"},
        {Held("144.337567297406"), "144,34", "144,3376"},
        {Held("0.23094010767585"), "0,23094", "0,2309401"},
        {Held("100000"), "1E5", "100000"},
        {Held("123456"), "1,2346E5", "123456"},
        {Held("99999.5"), "1E5", "99999,5"},
        {Held("12344.5"), "12345", "12344,5"},
        {Held("1234567.5"), "1,2346E6", "1234568"},
        {Held("0.0001"), "0,0001", "0,0001"},
        {Held("0.00005"), "5E-5", "5E-5"},
        {Held("0.000123456"), "0,00012346", "0,000123456"},
        {Held("-2.5"), "-2,5", "-2,5"},
        {Held("47619047.6"), "4,7619E7", "4,761905E7"},
        {largest, "1,7014E38", "1,701412E38"},
        {smallest, "2,9387E-39", "2,938736E-39"},
        {-smallest, "-2,9387E-39", "-2,938736E-39"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.atSeven);
        EXPECT_EQ(FormatQuantity(c.value, 5, U','), c.atFive);
        EXPECT_EQ(FormatQuantity(c.value, 7, U','), c.atSeven);
    }
}

TEST(FormatQuantity, HeldValueBelowAPowerOfTenCarriesIntoTheFixedForm)
{
    const long double held = Held("0.0001");
    ASSERT_LT(held, 1e-4L) << "0.0001 is held a little below 10^-4";
    EXPECT_EQ(FormatQuantity(held, 18, U','), "9,99999999999889866E-5");
}

// Ties at the P-th digit go away from zero, on the 18-digit figure.
TEST(FormatQuantity, RoundsTheFigureHalfAwayFromZero)
{
    EXPECT_EQ(FormatQuantity(12344.5L, 5, U','), "12345");
    EXPECT_EQ(FormatQuantity(-12344.5L, 5, U','), "-12345");
    EXPECT_EQ(FormatQuantity(12345.5L, 5, U','), "12346");
    EXPECT_EQ(FormatQuantity(1234567.5L, 7, U','), "1234568");
    EXPECT_EQ(FormatQuantity(9.5L, 2, U','), "9,5");
    EXPECT_EQ(FormatQuantity(99.5L, 2, U','), "1E2");
}

TEST(FormatQuantity, FormsAndTheirBoundaries)
{
    struct {
        long double value;
        int precision;
        const char* text;
    } const cases[] = {
        {0.001L, 5, "0,001"},              // X = -2
        {0.00012L, 5, "0,00012"},          // X = -3, the last fixed one
        {0.000012L, 5, "1,2E-5"},          // X = -4
        {12345.0L, 5, "12345"},            // X = P
        {123456.0L, 5, "1,2346E5"},        // X = P + 1
        {1e20L, 7, "1E20"},                // no plus sign, no leading zero
        {1.5e-10L, 7, "1,5E-10"},
        {-0.0L, 5, "0"},                   // zero has no sign
        {1.0L / 3, 1, "0,33"},             // P below 2 counts as 2
        {1.0L / 3, 40, "0,333333333333333333"}, // P above 18 counts as 18
        {2.0L / 3, 18, "0,666666666666666667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatQuantity(c.value, c.precision, U','), c.text);
    }
}

TEST(FormatQuantity, WritesTheGivenMark)
{
    EXPECT_EQ(FormatQuantity(-2.5L, 5, U'.'), "-2.5");
    EXPECT_EQ(FormatQuantity(1.25e-7L, 5, U'٫'), "1٫25E-7");
}

} // namespace
