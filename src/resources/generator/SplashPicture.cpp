#include "Drawings.h"

#include <QFontInfo>
#include <QPainter>
#include <stdexcept>

namespace {

// The picture is drawn once, on the developer's machine: a missing font must stop it rather
// than let a fallback face slip into the checked-in file.
QFont InstalledFont(const QString& family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font not installed: " + family.toStdString());
    return font;
}

} // namespace

QImage SplashPicture()
{
    constexpr int Width = 322;
    constexpr int Height = 254;
    constexpr int BandWidth = 24;
    const QColor darkRed(0x80, 0x00, 0x00);

    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.fillRect(1, 1, BandWidth, Height - 2, darkRed);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, Width - 1, Height - 1);

    const QImage emblem = ToQImage(TransformerEmblem(), Qt::transparent);
    painter.drawImage(QRect(44, 28, 64, 64), emblem);

    painter.setFont(InstalledFont("Liberation Sans", 54, QFont::Bold));
    painter.drawText(120, 80, "Velkor");
    painter.setFont(InstalledFont("Liberation Sans", 15, QFont::Normal));
    painter.drawText(123, 104, "Версия 1.0");

    painter.setPen(darkRed);
    painter.drawLine(44, 136, Width - 20, 136);

    painter.setPen(Qt::black);
    painter.setFont(InstalledFont("Liberation Sans", 19, QFont::Normal));
    const QRect subtitle(BandWidth + 1, 158, Width - BandWidth - 2, 60);
    painter.drawText(subtitle, Qt::AlignHCenter | Qt::AlignTop,
                     "Расчет параметров\nсилового трансформатора");
    return picture;
}
