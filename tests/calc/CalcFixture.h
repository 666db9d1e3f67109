#pragma once

#include <functional>
#include <string>

#include "Errors.h"
#include "Extended.h"
#include "QuantityText.h"

// An input as the window reads it: the text typed with a comma mark, then stored.
inline TReal48 Typed(const char* text) { return Store(ParseQuantity(text, U',')); }

// The displayed figure of a stored result.
inline std::string Shown(TReal48 value, int precision)
{
    return FormatQuantity(value.Value(), precision, U',');
}

// Runs a calculation and names the arithmetic fault that ended it, or "" when none did.
inline std::string FaultOf(const std::function<void()>& calculation)
{
    try {
        calculation();
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
    return "";
}
