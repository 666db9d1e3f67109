#pragma once

#include <functional>

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QWidget>

// A picture drawn with QPainter into any area, in its two forms: a widget that draws it afresh
// at every size, for the stage windows, and an image, for the report.
using TDrawPicture = std::function<bool(QPainter& painter, const QRectF& area)>;

// The widget keeps draw (and what it captured) for its whole life.
QWidget* MakePictureView(TDrawPicture draw, QSize minimumSize, QWidget* parent);

// The picture laid out at `size` logical pixels, drawn at `scale` device pixels each, in the
// pictures' font; a null image when draw gives false. Needs a QGuiApplication.
QImage RenderPicture(const TDrawPicture& draw, QSize size, double scale = 1);
