#include "Dib.h"

namespace Dib {

void AppendU16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void AppendU32(std::string& out, std::uint32_t value)
{
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void AppendInfoHeader(std::string& out, int width, int heightField, int bitsPerPixel,
                      std::uint32_t imageSize, int pixelsPerMetre)
{
    AppendU32(out, InfoHeaderSize);
    AppendU32(out, static_cast<std::uint32_t>(width));
    AppendU32(out, static_cast<std::uint32_t>(heightField));
    AppendU16(out, 1); // planes
    AppendU16(out, static_cast<std::uint16_t>(bitsPerPixel));
    AppendU32(out, 0); // uncompressed
    AppendU32(out, imageSize);
    AppendU32(out, static_cast<std::uint32_t>(pixelsPerMetre));
    AppendU32(out, static_cast<std::uint32_t>(pixelsPerMetre));
    AppendU32(out, bitsPerPixel == 4 ? 16 : 0); // colours used
    AppendU32(out, 0);                         // all colours important
}

void AppendStandardPalette(std::string& out)
{
    for (const auto [red, green, blue] : StandardPalette) {
        out += static_cast<char>(blue);
        out += static_cast<char>(green);
        out += static_cast<char>(red);
        out += '\0';
    }
}

void AppendIndexedRows(std::string& out, const IndexedImage& image)
{
    const auto colour = [&](int x, int y) {
        const auto index = image.at(x, y);
        return index == Transparent ? std::uint8_t{Black} : index;
    };
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(RowBytes(image.width, 4)), '\0');
        for (int x = 0; x < image.width; x += 2) {
            const int low = x + 1 < image.width ? colour(x + 1, y) : 0;
            row[static_cast<std::size_t>(x / 2)] = static_cast<char>(colour(x, y) << 4 | low);
        }
        out += row;
    }
}

void AppendMaskRows(std::string& out, const IndexedImage& image)
{
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(RowBytes(image.width, 1)), '\0');
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == Transparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        }
        out += row;
    }
}

void AppendRgbRows(std::string& out, const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(RowBytes(image.width(), 24)), '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row[static_cast<std::size_t>(3 * x)] = static_cast<char>(qBlue(pixel));
            row[static_cast<std::size_t>(3 * x + 1)] = static_cast<char>(qGreen(pixel));
            row[static_cast<std::size_t>(3 * x + 2)] = static_cast<char>(qRed(pixel));
        }
        out += row;
    }
}

void AppendScreenRows(std::string& out, const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out += static_cast<char>(qBlue(pixel));
            out += static_cast<char>(qGreen(pixel));
            out += static_cast<char>(qRed(pixel));
            out += static_cast<char>(0xFF);
        }
    }
}

} // namespace Dib
