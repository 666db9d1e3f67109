#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// The texts of the pictures: numbers as the windows write them, and a text kept to its box.

// At 5 digits with the given decimal mark; a value that is not a number shows as a dash.
QString PictureNumber(double value, char32_t decimalMark);

// The text in box, centred vertically, cut short with an ellipsis where the box is too narrow,
// so that it never runs into its neighbour or out of the picture.
void FittedText(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment);
