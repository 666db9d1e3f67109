#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Errors.h"
#include "Real48.h"

namespace {

using Bytes = TReal48::Bytes;

struct StoreCase {
    const char* name;
    long double value;
    Bytes bytes;
};

// Exact inputs built from bits, and the six bytes they must give.
const StoreCase StoreCases[] = {
    {"zero", 0.0L, {0, 0, 0, 0, 0, 0}},
    {"negative zero loses its sign", -0.0L, {0, 0, 0, 0, 0, 0}},
    {"one", 1.0L, {0x81, 0, 0, 0, 0, 0}},
    {"three", 3.0L, {0x82, 0, 0, 0, 0, 0x40}},
    {"minus two and a half", -2.5L, {0x82, 0, 0, 0, 0, 0xA0}},
    {"40 bits are kept as they are", 1.0L + 0x1p-39L, {0x81, 1, 0, 0, 0, 0}},
    {"just below half an ulp rounds down", 1.0L + 0x1p-40L - 0x1p-63L, {0x81, 0, 0, 0, 0, 0}},
    {"half an ulp rounds away from zero", 1.0L + 0x1p-40L, {0x81, 1, 0, 0, 0, 0}},
    {"half an ulp, negative, away from zero", -(1.0L + 0x1p-40L), {0x81, 1, 0, 0, 0, 0x80}},
    {"half an ulp on an odd significand", 1.0L + 0x3p-40L, {0x81, 2, 0, 0, 0, 0}},
    {"rounding carries out into the exponent", 2.0L - 0x1p-41L, {0x82, 0, 0, 0, 0, 0}},
    {"smallest stored value", 0x1p-128L, {1, 0, 0, 0, 0, 0}},
    {"rounds up onto the smallest value", 0x1p-128L * (1 - 0x1p-41L), {1, 0, 0, 0, 0, 0}},
    {"below the smallest value becomes zero", 0x1p-128L * (1 - 0x1p-40L), {0, 0, 0, 0, 0, 0}},
    {"negative tiny value is zero without sign", -0x1p-130L, {0, 0, 0, 0, 0, 0}},
    {"working-precision denormal is zero", std::numeric_limits<long double>::denorm_min(),
     {0, 0, 0, 0, 0, 0}},
    {"largest stored value", 0x1p126L * (2 - 0x1p-39L), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"largest, negative", -0x1p126L * (2 - 0x1p-39L), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
};

TEST(Real48, StoreRoundsHalfAwayThenAppliesLimits)
{
    for (const StoreCase& c : StoreCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TReal48::Round(c.value).bytes(), c.bytes);
    }
}

TEST(Real48, LoadIsExact)
{
    for (const StoreCase& c : StoreCases) {
        SCOPED_TRACE(c.name);
        const TReal48 stored = TReal48::Round(c.value);
        EXPECT_EQ(TReal48::Round(stored.Value()), stored) << "a loaded value stores unchanged";
    }
    EXPECT_EQ(TReal48::Round(-2.5L).Value(), -2.5L);
    EXPECT_EQ(TReal48::Round(0x1p-128L).Value(), 0x1p-128L);
    EXPECT_EQ(TReal48::Round(1.0L + 0x1p-39L).Value(), 1.0L + 0x1p-39L);
    EXPECT_EQ(TReal48::FromBytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).Value(), 0.0L)
        << "exponent byte 0 is zero whatever the other bytes hold";
}

TEST(Real48, BeyondTheRangeOverflows)
{
    const long double beyond[] = {
        0x1p127L,
        -0x1p127L,
        0x1p126L * (2 - 0x1p-41L), // rounds up to 2^127
        std::numeric_limits<long double>::max(),
        std::numeric_limits<long double>::infinity(),
        -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
    };
    for (const long double value : beyond) {
        SCOPED_TRACE(static_cast<double>(value));
        try {
            TReal48::Round(value);
            ADD_FAILURE() << "stored a value beyond the range";
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), "Floating point overflow");
        }
    }
}

} // namespace
