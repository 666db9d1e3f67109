// Draws every picture of the program and writes it in its file format:
//     GenerateResources RESOURCES_DIR ICONS_DIR
// RESOURCES_DIR receives the embedded pictures, ICONS_DIR the hicolor theme icons.
#include "Drawings.h"
#include "PictureFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void Write(const QString& path, const std::string& bytes)
{
    std::ofstream file(path.toStdString(), std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteThemeIcons(const QString& iconsDir, const IndexedImage& icon)
{
    const QImage image = ToQImage(icon, Qt::transparent);
    // Whole multiples only, so that the pixel art stays sharp.
    for (const int size : {32, 64, 128, 256}) {
        const QString dir = QString("%1/hicolor/%2x%2/apps").arg(iconsDir).arg(size);
        if (!QDir().mkpath(dir))
            throw std::runtime_error("cannot make " + dir.toStdString());
        const QString path = dir + "/org.example.velkor.png";
        if (!image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: GenerateResources RESOURCES_DIR ICONS_DIR\n";
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString icons = QString::fromLocal8Bit(argv[2]);
    try {
        const IndexedImage emblem = TransformerEmblem();
        const IndexedImage torch = TorchIcon();
        Write(resources + "/WindowIcon.ico", IcoFile(emblem));
        Write(resources + "/MainIcon.ico", IcoFile(torch));
        Write(resources + "/Emblem.bmp", BmpFile(ToQImage(emblem, QColor(0x80, 0x80, 0x80))));
        Write(resources + "/BitBtn1.bmp",
              BmpFile(ButtonPicture(DoorGlyph(), [](std::uint8_t colour) { return colour == Black; })));
        Write(resources + "/BitBtn2.bmp",
              BmpFile(ButtonPicture(BroomGlyph(), [](std::uint8_t colour) { return colour != Purple; })));
        Write(resources + "/Splash.bmp", ScreenBmpFile(SplashPicture()));
        WriteThemeIcons(icons, torch);
    } catch (const std::exception& error) {
        std::cerr << "GenerateResources: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
