#include "PictureText.h"

#include <algorithm>
#include <cmath>

#include "QuantityText.h"

QString PictureNumber(double value, char32_t decimalMark)
{
    return std::isfinite(value) ? QString::fromStdString(FormatQuantity(value, 5, decimalMark)) : QStringLiteral("—");
}

void FittedText(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, int(std::max(0.0, box.width())));
    painter.drawText(box, int(alignment | Qt::AlignVCenter), shown);
}
