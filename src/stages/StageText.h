#pragma once

#include <optional>

#include <QString>

class QLineEdit;

// The stage windows' number texts follow the program's one rule: a field is read with
// ParseQuantity, a value written with FormatQuantity at 5 digits, both with DecimalMark.

// Raises EConvertError for a text that is not a number or one beyond a double, its message in
// Russian naming the field by its accessible name and saying what it takes.
double ReadQuantity(const QLineEdit* field);

// A field that may stay empty (blanks only count as empty): nothing, or the number it holds.
std::optional<double> ReadOptionalQuantity(const QLineEdit* field);

QString QuantityText(double value);
QString QuantityText(double value, int digits);

// A value put back into a field: the fewest digits, five at least, that read back as the same
// number, so that a field the user did not touch never changes the design.
QString FieldText(double value);
