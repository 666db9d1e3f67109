#include "Pictures.h"

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QFile>
#include <QPixmap>
#include <QResource>

namespace {

QByteArray ReadFile(const QString& path)
{
    // A picture built into the program is read where it lies.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian fields at given offsets, each checked against the end of the data.
class Fields {
public:
    explicit Fields(const QByteArray& data) : data_(data) {}

    bool Has(qsizetype offset, qsizetype size) const
    {
        return offset >= 0 && size >= 0 && offset <= data_.size() - size;
    }
    std::uint32_t U32(qsizetype offset) const { return Has(offset, 4) ? Unsigned(offset, 4) : 0; }
    std::uint16_t U16(qsizetype offset) const
    {
        return Has(offset, 2) ? static_cast<std::uint16_t>(Unsigned(offset, 2)) : 0;
    }
    std::uint8_t Byte(qsizetype offset) const { return static_cast<std::uint8_t>(data_[offset]); }

private:
    std::uint32_t Unsigned(qsizetype offset, int size) const
    {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | Byte(offset + i);
        return value;
    }

    const QByteArray& data_;
};

qsizetype RowBytes(int width, int bitsPerPixel) { return (qsizetype(width) * bitsPerPixel + 31) / 32 * 4; }

// Rows of 32 bits a pixel from the top down whose spare byte is set are, byte for byte, the
// screen's own pixel format: the picture is shown where it lies, with no copy.
std::optional<QImage> InPlace(const QByteArray& data, qsizetype pixels, int width, int height)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData() + pixels);
    if (reinterpret_cast<quintptr>(bytes) % alignof(QRgb) != 0)
        return std::nullopt;
    const qsizetype size = qsizetype(width) * height * 4;
    for (qsizetype spare = 3; spare < size; spare += 4)
        if (bytes[spare] != 0xFF)
            return std::nullopt;
    // The data is kept, and a file's copy of it freed, with the image.
    auto* kept = new QByteArray(data);
    return QImage(bytes, width, height, qsizetype(width) * 4, QImage::Format_RGB32,
                  [](void* info) { delete static_cast<QByteArray*>(info); }, kept);
}

// A device-independent bitmap that starts at `at` with its information header: rows from the
// bottom up (or, but for an icon, from the top down), then, for an icon, its AND mask, whose set
// bits are transparent. The rows follow the header and palette, or start at `pixelsAt` where a
// file's header says so.
std::optional<QImage> ReadDib(const QByteArray& data, qsizetype at, bool withMask,
                              std::optional<qsizetype> pixelsAt = std::nullopt)
{
    const Fields f(data);
    const std::uint32_t headerSize = f.U32(at);
    const auto width = static_cast<std::int32_t>(f.U32(at + 4));
    auto height = static_cast<std::int32_t>(f.U32(at + 8));
    const int bits = f.U16(at + 14);
    const bool topDown = height < 0 && !withMask;
    if (topDown)
        height = -height;
    if (headerSize < 40 || f.U32(at + 16) != 0 || width <= 0 || height <= 0 || width > 4096)
        return std::nullopt;
    if (withMask)
        height /= 2;
    if (height <= 0 || height > 4096 || (bits != 4 && bits != 24 && bits != 32))
        return std::nullopt;

    qsizetype pixels = at + headerSize;
    QList<QRgb> palette;
    if (bits == 4) {
        const std::uint32_t used = f.U32(at + 32);
        const int colours = used == 0 || used > 16 ? 16 : int(used);
        if (!f.Has(pixels, 4 * colours))
            return std::nullopt;
        for (int i = 0; i < colours; ++i, pixels += 4)
            palette.append(qRgb(f.Byte(pixels + 2), f.Byte(pixels + 1), f.Byte(pixels)));
    }
    if (pixelsAt) {
        if (*pixelsAt < pixels)
            return std::nullopt;
        pixels = *pixelsAt;
    }
    const qsizetype rowBytes = RowBytes(width, bits);
    const qsizetype maskRowBytes = RowBytes(width, 1);
    const qsizetype mask = pixels + rowBytes * height;
    if (!f.Has(pixels, rowBytes * height) || (withMask && !f.Has(mask, maskRowBytes * height)))
        return std::nullopt;
    if (bits == 32 && topDown && !withMask)
        if (std::optional<QImage> image = InPlace(data, pixels, width, height))
            return image;

    QImage image(width, height, withMask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int fromBottom = height - 1 - y;
        const qsizetype row = pixels + rowBytes * (topDown ? y : fromBottom);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb colour;
            if (bits != 4) {
                const qsizetype p = row + bits / 8 * x;
                colour = qRgb(f.Byte(p + 2), f.Byte(p + 1), f.Byte(p));
            } else {
                const int index = f.Byte(row + x / 2) >> (x % 2 ? 0 : 4) & 0x0F;
                if (index >= palette.size())
                    return std::nullopt;
                colour = palette[index];
            }
            if (withMask) {
                const qsizetype maskRow = mask + maskRowBytes * fromBottom;
                if (f.Byte(maskRow + x / 8) >> (7 - x % 8) & 1)
                    colour = qRgba(0, 0, 0, 0);
            }
            line[x] = colour;
        }
    }
    return image;
}

}  // namespace

QImage ReadBitmap(const QString& path)
{
    const QByteArray data = ReadFile(path);
    if (!data.startsWith("BM"))
        return {};
    return ReadDib(data, 14, false, Fields(data).U32(10)).value_or(QImage());
}

QIcon ReadIcon(const QString& path)
{
    const QByteArray data = ReadFile(path);
    const Fields f(data);
    QIcon icon;
    if (f.U16(0) != 0 || f.U16(2) != 1)
        return icon;
    const int count = f.U16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        if (const std::optional<QImage> image = ReadDib(data, f.U32(entry + 12), true))
            icon.addPixmap(QPixmap::fromImage(*image));
    }
    return icon;
}
