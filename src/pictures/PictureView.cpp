#include "PictureView.h"

#include <utility>

namespace {

void UsePictureFont(QPainter& painter)
{
    painter.setFont(PictureFont());
}

}  // namespace

QFont PictureFont()
{
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    return font;
}

TPictureView::TPictureView(QSize minimumSize, QWidget* parent) : QWidget(parent)
{
    setMinimumSize(minimumSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPictureView::Show(TDrawPicture draw)
{
    draw_ = std::move(draw);
    update();
}

void TPictureView::paintEvent(QPaintEvent*)
{
    if (!draw_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    UsePictureFont(painter);
    draw_(painter, QRectF(rect()));
}

QWidget* MakePictureView(TDrawPicture draw, QSize minimumSize, QWidget* parent)
{
    auto* view = new TPictureView(minimumSize, parent);
    view->Show(std::move(draw));
    return view;
}

QImage RenderPicture(const TDrawPicture& draw, QSize size, double scale)
{
    if (size.isEmpty() || !(scale > 0))
        return {};
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    UsePictureFont(painter);
    if (!draw(painter, QRectF(QPointF(0, 0), size)))
        return {};
    return image;
}
