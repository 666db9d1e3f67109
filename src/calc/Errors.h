#pragma once

#include <exception>
#include <string>

// Every failure that ends a user action is one of these; the message is UTF-8 and is what
// the error box shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Base of the arithmetic faults.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// 0 / 0, the square root of a negative number.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A nonzero number divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A value too large for its format: the working range, or the 6-byte storage.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
