#include "PictureButton.h"

#include <QPixmap>

#include "Pictures.h"

namespace {

QPixmap ImageAt(const QImage& glyph, int index, QRgb transparent)
{
    const int side = glyph.height();
    QImage image = glyph.copy(index * side, 0, side, side).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QIcon GlyphIcon(const QImage& glyph)
{
    if (glyph.isNull())
        return {};
    const QImage pixels = glyph.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = pixels.pixel(0, pixels.height() - 1);
    QIcon icon;
    icon.addPixmap(ImageAt(pixels, 0, transparent), QIcon::Normal);
    if (pixels.width() >= 2 * pixels.height())
        icon.addPixmap(ImageAt(pixels, 1, transparent), QIcon::Disabled);
    return icon;
}

void PictureButton::SetGlyph(const QString& path)
{
    glyph_ = path;
    const QImage glyph = ReadBitmap(path);
    setIcon(GlyphIcon(glyph));
    setIconSize(QSize(glyph.height(), glyph.height()));
}
