#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "Errors.h"
#include "Extended.h"
#include "PowersOfTen.h"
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

// The windows never pass them, but a value without a number text ends in a clear error, at
// every precision and with every mark, instead of hanging or reading out of bounds.
TEST(FormatQuantity, InfinityAndNaNRaiseAnError)
{
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct {
        const char* name;
        long double value;
        const char* message;
    } const cases[] = {
        {"+inf", infinity, "FormatQuantity: +infinity has no number text"},
        {"-inf", -infinity, "FormatQuantity: -infinity has no number text"},
        {"NaN", nan, "FormatQuantity: NaN has no number text"},
        {"-NaN", -nan, "FormatQuantity: NaN has no number text"},
        {"signalling NaN", std::numeric_limits<long double>::signaling_NaN(),
         "FormatQuantity: NaN has no number text"},
    };
    for (const auto& c : cases)
        for (const int precision : {1, 5, 7, 18})
            for (const char32_t mark : {U',', U'.', U'٫'}) {
                SCOPED_TRACE(std::string(c.name) + " at P = " + std::to_string(precision));
                try {
                    FormatQuantity(c.value, precision, mark);
                    ADD_FAILURE() << "no error";
                } catch (const EMathError& e) {
                    EXPECT_EQ(e.Message(), c.message);
                }
            }
}

// The ends of the working range need the farthest entries of the power tables: 10^-4915 for the
// largest value and 10^4968 for the smallest, and both are written.
TEST(FormatQuantity, EndsOfTheWorkingRange)
{
    const struct {
        long double value;
        const char* atFive;
        const char* atEighteen;
    } cases[] = {
        {LDBL_MAX, "1,1897E4932", "1,18973149535723177E4932"},
        {-LDBL_MAX, "-1,1897E4932", "-1,18973149535723177E4932"},
        {LDBL_MIN, "3,3621E-4932", "3,36210314311209351E-4932"},
        {LDBL_TRUE_MIN, "3,6452E-4951", "3,6451995318824746E-4951"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atEighteen);
        EXPECT_EQ(FormatQuantity(c.value, 5, U','), c.atFive);
        EXPECT_EQ(FormatQuantity(c.value, 18, U','), c.atEighteen);
    }
}

// The power-of-ten tables hold 10^0 … 10^5119 as three factors: 10^(k mod 32), the 32s up to
// 10^480 and the 512s up to 10^4608. Every k up to 5119 either way stays inside them; a k of
// 5120 or more is beyond them and raises an error; -5120 or less gives zero, as written.
TEST(FormatQuantity, PowerOfTenTableIndexRange)
{
    using namespace PowersOfTen;
    const long double tiny = 0x8000000000000000p-16200L;  // about 10^-4877
    const long double huge = 0x8000000000000000p+16200L;  // about 10^4876
    struct {
        const char* name;
        long double x;
        std::int64_t k;
        long double expected;
    } const inside[] = {
        {"k = 0", 3.0L, 0, 3.0L},
        {"k = 1, first of the units", 3.0L, 1, 3.0L * Units[1]},
        {"k = 31, last of the units", 3.0L, 31, 3.0L * Units[31]},
        {"k = 32, first of the 32s", 3.0L, 32, 3.0L * ThirtyTwos[1]},
        {"k = 511, last units and last 32s", 3.0L, 511, 3.0L * Units[31] * ThirtyTwos[15]},
        {"k = 512, first of the 512s", 3.0L, 512, 3.0L * FiveTwelves[1]},
        {"k = 4608, last of the 512s", tiny, 4608, tiny * FiveTwelves[9]},
        {"k = 5119, the last entry of each", tiny, 5119,
         tiny * Units[31] * ThirtyTwos[15] * FiveTwelves[9]},
        {"k = -1", 3.0L, -1, 3.0L / Units[1]},
        {"k = -31", 3.0L, -31, 3.0L / Units[31]},
        {"k = -32", 3.0L, -32, 3.0L / ThirtyTwos[1]},
        {"k = -512", 3.0L, -512, 3.0L / FiveTwelves[1]},
        {"k = -5119, the last entry of each", huge, -5119,
         huge / Units[31] / ThirtyTwos[15] / FiveTwelves[9]},
        {"k = -5120, below the tables: zero", huge, -5120, 0.0L},
        {"k = -2^63, below the tables: zero", huge, std::numeric_limits<std::int64_t>::min(),
         0.0L},
    };
    for (const auto& c : inside) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScaleByPowerOfTen(c.x, c.k), c.expected);
    }

    const std::int64_t beyond[] = {5120, 5121, 5632, std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t k : beyond) {
        SCOPED_TRACE("k = " + std::to_string(k));
        try {
            ScaleByPowerOfTen(tiny, k);
            ADD_FAILURE() << "no error";
        } catch (const EMathError& e) {
            EXPECT_EQ(e.Message(), "Power of ten out of range: 10^" + std::to_string(k) +
                                       " is beyond the table (the exponent must stay below 5120)");
        }
    }
}

} // namespace
