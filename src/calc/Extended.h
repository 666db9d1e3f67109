#pragma once

#include "Real48.h"

// A value at working precision whose every operation is checked as it happens, so that a
// formula written as the engineer writes it faults at the operation that faults:
// a nonzero number divided by zero raises EZeroDivide, 0 / 0 and the root of a negative number
// EInvalidOp, a result beyond the working range EOverflow. No infinity or not-a-number ever
// leaves an operation.
class Extended {
public:
    constexpr Extended(long double value) : value_(value) {}
    Extended(TReal48 stored) : value_(stored.Value()) {}

    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator-(Extended a) { return Extended(-a.value_); }

private:
    static Extended Checked(long double result);

    long double value_;
};

Extended Sqrt(Extended x);

// Puts a formula's value into storage (TReal48::Round).
inline TReal48 Store(Extended x) { return TReal48::Round(x.Value()); }

// 64-bit significand, rounding to nearest, every fault masked: faults are found by the checks
// above, never by a trap that the toolkit or the C library could meet.
void SetArithmeticControl();
