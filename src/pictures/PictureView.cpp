#include "PictureView.h"

#include <utility>

namespace {

void UsePictureFont(QPainter& painter)
{
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    painter.setFont(font);
}

class TPictureView : public QWidget {
public:
    TPictureView(TDrawPicture draw, QSize minimumSize, QWidget* parent)
        : QWidget(parent), draw_(std::move(draw))
    {
        setMinimumSize(minimumSize);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        UsePictureFont(painter);
        draw_(painter, QRectF(rect()));
    }

private:
    TDrawPicture draw_;
};

}  // namespace

QWidget* MakePictureView(TDrawPicture draw, QSize minimumSize, QWidget* parent)
{
    return new TPictureView(std::move(draw), minimumSize, parent);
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
