#include "StageText.h"

#include <cmath>

#include <QLineEdit>

#include "Errors.h"
#include "QuantityText.h"

double ReadQuantity(const QLineEdit* field)
{
    // The working precision reaches far beyond what a stage computes in.
    const double value = double(ParseQuantity(field->text().toStdString()));
    if (!std::isfinite(value))
        throw EOverflow();
    return value;
}

std::optional<double> ReadOptionalQuantity(const QLineEdit* field)
{
    if (field->text().trimmed().isEmpty())
        return std::nullopt;
    return ReadQuantity(field);
}

QString QuantityText(double value)
{
    return QString::fromStdString(FormatQuantity(value, 5));
}

QString FieldText(double value)
{
    std::string text;
    for (int digits = 5; digits <= 17; ++digits) {
        text = FormatQuantity(value, digits);
        if (double(ParseQuantity(text)) == value)
            break;
    }
    return QString::fromStdString(text);
}
