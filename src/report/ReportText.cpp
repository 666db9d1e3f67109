#include "ReportText.h"

#include <cmath>

#include "QuantityText.h"

QString ReportNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return QString::fromStdString(FormatQuantity(value, 5, ReportDecimalMark));
}

QString ReportRange(const TRange& range)
{
    const bool hasMin = std::isfinite(range.Min);
    const bool hasMax = std::isfinite(range.Max);
    if (hasMin && hasMax)
        return ReportNumber(range.Min) + " … " + ReportNumber(range.Max);
    if (hasMin)
        return "≥ " + ReportNumber(range.Min);
    if (hasMax)
        return "≤ " + ReportNumber(range.Max);
    return {};
}

QString Html(const std::string& text)
{
    return Html(QString::fromStdString(text));
}

QString Html(const QString& text)
{
    return text.toHtmlEscaped();
}
