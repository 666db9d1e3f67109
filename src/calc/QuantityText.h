#pragma once

#include <string>
#include <string_view>

// Reads an input field's text (UTF-8) as a number at working precision. Blanks (spaces only)
// may stand before and after; no thousands separator, unit or other character is allowed.
// Raises EConvertError naming the whole text; never an arithmetic error of its own.
long double ParseQuantity(std::string_view text);
long double ParseQuantity(std::string_view text, char32_t decimalMark);

// Writes a value in the general format with `precision` significant digits (brought into
// 2..18): fixed form while it fits, scientific form otherwise, no trailing zeros, no plus sign.
std::string FormatQuantity(long double value, int precision);
std::string FormatQuantity(long double value, int precision, char32_t decimalMark);
