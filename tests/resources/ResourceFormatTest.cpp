// Every picture against the file format the program and the desktop expect of it, read field by
// field from the bytes, and against what Qt makes of it.
#include <cstdlib>

#include <QFile>
#include <QImage>
#include <QTest>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int IconDirectorySize = 6 + 16;

// The standard 16 colours in palette order.
const QList<QRgb> StandardColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr QRgb Olive = 0x808000;
constexpr QRgb Purple = 0x800080;
constexpr QRgb Grey = 0x808080;
constexpr QRgb White = 0xFFFFFF;

QByteArray ReadResource(const QString& name)
{
    QFile file(":/resources/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 U16(const QByteArray& bytes, int at)
{
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

quint32 U32(const QByteArray& bytes, int at)
{
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QList<QRgb> Palette(const QByteArray& bytes, int at)
{
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << (U32(bytes, at + 4 * i) & 0xFFFFFF);
    return colours;
}

// The colour of the bottom-left pixel of a 4-bit bitmap, whose bottom row comes first.
QRgb BottomLeftColour(const QByteArray& bytes, int paletteAt, int pixelsAt)
{
    return Palette(bytes, paletteAt)[quint8(bytes[pixelsAt]) >> 4];
}

QRgb Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

class ResourceFormatTest : public QObject {
    Q_OBJECT

private slots:
    void bitmapFormat_data();
    void bitmapFormat();
    void iconFormat_data();
    void iconFormat();
    void buttonDisabledHalf_data();
    void buttonDisabledHalf();
    void windowIconEdgeRowsTransparent();
    void emblemIsWindowIconOnGrey();
    void themeIconIsApplicationIcon_data();
    void themeIconIsApplicationIcon();
};

// Uncompressed bitmaps at 96 pixels per inch, bottom-up but for the splash, which is stored as
// the screen's pixels are, top-down from a whole pixel on; the 4-bit ones in the standard palette
// with the transparent colour of a button picture in their bottom-left pixel.
void ResourceFormatTest::bitmapFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height"); // below zero: top-down
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("pixelsAt");
    QTest::addColumn<QRgb>("transparent");

    const int afterPalette = FileHeaderSize + InfoHeaderSize + 16 * 4;
    const int afterHeaders = FileHeaderSize + InfoHeaderSize;
    QTest::newRow("door button, olive ground") << "BitBtn1.bmp" << 32 << 16 << 4 << afterPalette << Olive;
    QTest::newRow("broom button, purple ground") << "BitBtn2.bmp" << 32 << 16 << 4 << afterPalette << Purple;
    QTest::newRow("splash, screen's format") << "Splash.bmp" << 322 << -254 << 32 << 56 << QRgb{};
    QTest::newRow("emblem, true colour") << "Emblem.bmp" << 32 << 32 << 24 << afterHeaders << QRgb{};
}

void ResourceFormatTest::bitmapFormat()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, pixelsAt);
    QFETCH(QRgb, transparent);

    const QByteArray bytes = ReadResource(name);
    const int imageSize = RowBytes(width, bitsPerPixel) * std::abs(height);
    QCOMPARE(bytes.size(), pixelsAt + imageSize);

    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(U32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(U32(bytes, 10), quint32(pixelsAt));

    const int info = FileHeaderSize;
    QCOMPARE(U32(bytes, info), quint32(InfoHeaderSize));
    QCOMPARE(U32(bytes, info + 4), quint32(width));
    QCOMPARE(U32(bytes, info + 8), quint32(height));
    QCOMPARE(U16(bytes, info + 12), 1u);             // planes
    QCOMPARE(U16(bytes, info + 14), quint32(bitsPerPixel));
    QCOMPARE(U32(bytes, info + 16), 0u); // uncompressed
    QCOMPARE(U32(bytes, info + 20), quint32(imageSize));
    QCOMPARE(U32(bytes, info + 24), 3780u);
    QCOMPARE(U32(bytes, info + 28), 3780u);

    if (bitsPerPixel == 4) {
        QCOMPARE(Palette(bytes, info + InfoHeaderSize), StandardColours);
        QCOMPARE(BottomLeftColour(bytes, info + InfoHeaderSize, pixelsAt), transparent);
    }

    const QImage image = QImage::fromData(bytes, "BMP");
    QCOMPARE(image.size(), QSize(width, std::abs(height)));
}

// One 32 × 32 image of 16 colours with its AND mask. Where the mask is set, the colour bits must
// be black, or the desktop inverts what lies behind the icon instead of showing it.
void ResourceFormatTest::iconFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("window icon") << "WindowIcon.ico";
    QTest::newRow("application icon") << "MainIcon.ico";
}

void ResourceFormatTest::iconFormat()
{
    QFETCH(QString, name);
    constexpr int Size = 32;
    const int colourBytes = RowBytes(Size, 4) * Size;
    const int maskBytes = RowBytes(Size, 1) * Size;
    const int bitmapSize = InfoHeaderSize + 16 * 4 + colourBytes + maskBytes;

    const QByteArray bytes = ReadResource(name);
    QCOMPARE(bytes.size(), IconDirectorySize + bitmapSize);

    QCOMPARE(U16(bytes, 0), 0u); // reserved
    QCOMPARE(U16(bytes, 2), 1u); // an icon
    QCOMPARE(U16(bytes, 4), 1u); // one image
    QCOMPARE(quint8(bytes[6]), quint8(Size));
    QCOMPARE(quint8(bytes[7]), quint8(Size));
    QCOMPARE(quint8(bytes[8]), quint8(16)); // colours
    QCOMPARE(U16(bytes, 12), 4u);           // bits a pixel
    QCOMPARE(U32(bytes, 14), quint32(bitmapSize));
    QCOMPARE(U32(bytes, 18), quint32(IconDirectorySize));

    const int info = IconDirectorySize;
    QCOMPARE(U32(bytes, info), quint32(InfoHeaderSize));
    QCOMPARE(U32(bytes, info + 4), quint32(Size));
    QCOMPARE(U32(bytes, info + 8), quint32(2 * Size)); // colours and mask
    QCOMPARE(U16(bytes, info + 14), 4u);
    QCOMPARE(U32(bytes, info + 16), 0u); // uncompressed
    QCOMPARE(Palette(bytes, info + InfoHeaderSize), StandardColours);

    const QImage image = QImage::fromData(bytes, "ICO");
    QCOMPARE(image.size(), QSize(Size, Size));
    QVERIFY(image.hasAlphaChannel());

    const int colourAt = info + InfoHeaderSize + 16 * 4;
    const int maskAt = colourAt + colourBytes;
    int transparentPixels = 0;
    for (int y = 0; y < Size; ++y) {
        const int row = Size - 1 - y;
        for (int x = 0; x < Size; ++x) {
            const bool masked = quint8(bytes[maskAt + row * RowBytes(Size, 1) + x / 8]) & (0x80 >> x % 8);
            const int colour = quint8(bytes[colourAt + row * RowBytes(Size, 4) + x / 2]) >> (x % 2 ? 0 : 4) & 0xF;
            if (masked) {
                ++transparentPixels;
                QVERIFY2(colour == 0, qPrintable(QString("colour under the mask at %1,%2").arg(x).arg(y)));
            }
            QCOMPARE(qAlpha(image.pixel(x, y)), masked ? 0 : 255);
        }
    }
    QVERIFY(transparentPixels > 0);
}

// The disabled image, right of the normal one, is drawn in grey and white on the ground colour.
void ResourceFormatTest::buttonDisabledHalf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("ground");
    QTest::newRow("door") << "BitBtn1.bmp" << Olive;
    QTest::newRow("broom") << "BitBtn2.bmp" << Purple;
}

void ResourceFormatTest::buttonDisabledHalf()
{
    QFETCH(QString, name);
    QFETCH(QRgb, ground);
    const QImage image = QImage::fromData(ReadResource(name), "BMP");
    QCOMPARE(image.size(), QSize(32, 16));

    QSet<QRgb> normalColours, disabledColours;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            normalColours << Rgb(image, x, y);
            disabledColours << Rgb(image, 16 + x, y);
        }
    }
    QCOMPARE(disabledColours, (QSet<QRgb>{ground, Grey, White}));
    QVERIFY(normalColours.size() > 3);
}

void ResourceFormatTest::windowIconEdgeRowsTransparent()
{
    const QImage icon(":/resources/WindowIcon.ico");
    QCOMPARE(icon.size(), QSize(32, 32));
    for (int x = 0; x < 32; ++x) {
        QCOMPARE(qAlpha(icon.pixel(x, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(x, 31)), 0);
    }
}

// The About window's emblem is the window icon's drawing, mid grey where the icon is transparent.
void ResourceFormatTest::emblemIsWindowIconOnGrey()
{
    const QImage icon(":/resources/WindowIcon.ico");
    const QImage emblem(":/resources/Emblem.bmp");
    QCOMPARE(emblem.size(), icon.size());
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb expected = qAlpha(icon.pixel(x, y)) == 0 ? Grey : Rgb(icon, x, y);
            QCOMPARE(Rgb(emblem, x, y), expected);
        }
    }
}

// The desktop's menu shows the application icon, enlarged pixel by pixel.
void ResourceFormatTest::themeIconIsApplicationIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {32, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void ResourceFormatTest::themeIconIsApplicationIcon()
{
    QFETCH(int, size);
    const QImage icon = QImage(":/resources/MainIcon.ico").convertToFormat(QImage::Format_ARGB32);
    const QImage themeIcon =
        QImage(QString(VELKOR_ICONS_DIR "/hicolor/%1x%1/apps/org.example.velkor.png").arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(themeIcon, icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QTEST_GUILESS_MAIN(ResourceFormatTest)
#include "ResourceFormatTest.moc"
