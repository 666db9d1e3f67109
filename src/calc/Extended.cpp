#include "Extended.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "Errors.h"

Extended Extended::Checked(long double result)
{
    // Finite operands give an infinity only by overflow; not-a-number cannot arise from them
    // in +, -, * and a division by a nonzero number.
    if (std::isinf(result))
        throw EOverflow();
    return Extended(result);
}

Extended operator/(Extended a, Extended b)
{
    if (b.value_ == 0) {
        if (a.value_ == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Extended::Checked(a.value_ / b.value_);
}

Extended Sqrt(Extended x)
{
    if (x.Value() < 0)
        throw EInvalidOp();
    return Extended(std::sqrt(x.Value()));
}

void SetArithmeticControl()
{
#if defined(__x86_64__) || defined(__i386__)
    const std::uint16_t controlWord = 0x037F;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}
