#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "Errors.h"
#include "Extended.h"

namespace {

template <class Error>
void ExpectFault(const std::function<void()>& operation, const char* message)
{
    try {
        operation();
        ADD_FAILURE() << "no fault";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(Extended, FaultsAtTheFaultingOperation)
{
    const Extended zero = 0.0L, one = 1.0L, big = std::numeric_limits<long double>::max();
    ExpectFault<EZeroDivide>([&] { one / zero; }, "Floating point division by zero");
    ExpectFault<EZeroDivide>([&] { -one / zero; }, "Floating point division by zero");
    ExpectFault<EZeroDivide>([&] { one / -zero; }, "Floating point division by zero");
    ExpectFault<EInvalidOp>([&] { zero / zero; }, "Invalid floating point operation");
    ExpectFault<EInvalidOp>([&] { Sqrt(-one); }, "Invalid floating point operation");
    ExpectFault<EOverflow>([&] { big * 2; }, "Floating point overflow");
    ExpectFault<EOverflow>([&] { big + big; }, "Floating point overflow");
    ExpectFault<EOverflow>([&] { -big - big; }, "Floating point overflow");
    ExpectFault<EOverflow>([&] { big / 0.5L; }, "Floating point overflow");
}

TEST(Extended, UnderflowAndSignedZeroAreNoFault)
{
    const Extended tiny = std::numeric_limits<long double>::min();
    EXPECT_EQ((tiny * tiny).Value(), 0.0L);
    EXPECT_EQ(Sqrt(-0.0L).Value(), 0.0L);
    EXPECT_EQ(Sqrt(3).Value(), 0xD.DB3D742C265539Ep-3L) << "√3 correctly rounded";
}

} // namespace
