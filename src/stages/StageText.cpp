#include "StageText.h"

#include <cmath>

#include <QLineEdit>

#include "Errors.h"
#include "QuantityText.h"

namespace {

// "Поле «a12 — ширина канала между обмотками»: …", the text typed cut short where it is long;
// a field that may stay empty says what it then takes.
[[noreturn]] void FieldFail(const QLineEdit* field, const QString& what)
{
    const QString typed = field->text().trimmed();
    const QString shown = typed.size() <= 40 ? typed : typed.left(40) + u'…';
    const QString empty = field->placeholderText();
    throw EConvertError((QStringLiteral("Поле «") + field->accessibleName() + QStringLiteral("»: ") + what.arg(shown) +
                         (empty.isEmpty() ? QString()
                                          : QStringLiteral(" Пустое поле означает значение по умолчанию, ") + empty +
                                                u'.'))
                            .toStdString());
}

}  // namespace

double ReadQuantity(const QLineEdit* field)
{
    long double value = 0;
    try {
        value = ParseQuantity(field->text().toStdString());
    } catch (const EConvertError&) {
        FieldFail(field, QStringLiteral("ожидается число, а введено «%1»."));
    }
    // The working precision reaches far beyond what a stage computes in.
    if (!std::isfinite(double(value)))
        FieldFail(field, QStringLiteral("число «%1» слишком велико по модулю."));
    return double(value);
}

std::optional<double> ReadOptionalQuantity(const QLineEdit* field)
{
    if (field->text().trimmed().isEmpty())
        return std::nullopt;
    return ReadQuantity(field);
}

QString QuantityText(double value)
{
    return QuantityText(value, 5);
}

QString QuantityText(double value, int digits)
{
    return QString::fromStdString(FormatQuantity(value, digits));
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
