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

QString RangeText(const TRange& range)
{
    const bool hasMin = !std::isnan(range.Min);
    const bool hasMax = !std::isnan(range.Max);
    if (hasMin && hasMax)
        return QuantityText(range.Min) + QStringLiteral(" … ") + QuantityText(range.Max);
    if (hasMin)
        return QStringLiteral("≥ ") + QuantityText(range.Min);
    if (hasMax)
        return QStringLiteral("≤ ") + QuantityText(range.Max);
    return {};
}

QString ConfidenceText(TConfidence confidence)
{
    switch (confidence) {
    case TConfidence::Exact:
        return QStringLiteral("точное");
    case TConfidence::High:
        return QStringLiteral("высокая");
    case TConfidence::Medium:
        return QStringLiteral("средняя");
    case TConfidence::Low:
        return QStringLiteral("низкая");
    }
    return {};
}
