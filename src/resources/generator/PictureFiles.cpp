#include "PictureFiles.h"

#include "Dib.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int FileHeaderSize = 14;

// `alignment`: the pixels start at a multiple of it in the file, after a gap of zeros.
std::string BmpWithPixels(int width, int height, int bitsPerPixel, int paletteSize,
                          const std::string& rows, int alignment = 1)
{
    const int headers = FileHeaderSize + Dib::InfoHeaderSize + paletteSize;
    const auto offset = static_cast<std::uint32_t>((headers + alignment - 1) / alignment * alignment);
    std::string file = "BM";
    Dib::AppendU32(file, offset + static_cast<std::uint32_t>(rows.size()));
    Dib::AppendU32(file, 0); // reserved
    Dib::AppendU32(file, offset);
    Dib::AppendInfoHeader(file, width, height, bitsPerPixel, static_cast<std::uint32_t>(rows.size()),
                          Dib::PixelsPerMetre);
    if (paletteSize > 0)
        Dib::AppendStandardPalette(file);
    file.resize(offset, '\0');
    return file + rows;
}

} // namespace

std::string BmpFile(const IndexedImage& image)
{
    if (std::ranges::count(image.pixels, Transparent) > 0)
        throw std::invalid_argument("a bitmap has no transparency of its own");
    std::string rows;
    Dib::AppendIndexedRows(rows, image);
    return BmpWithPixels(image.width, image.height, 4, Dib::PaletteSize, rows);
}

std::string BmpFile(const QImage& image)
{
    std::string rows;
    Dib::AppendRgbRows(rows, image);
    return BmpWithPixels(image.width(), image.height(), 24, 0, rows);
}

std::string ScreenBmpFile(const QImage& image)
{
    std::string rows;
    Dib::AppendScreenRows(rows, image);
    // A height below zero says the rows run from the top down; the pixels start on a whole
    // pixel, as the screen's format is read.
    return BmpWithPixels(image.width(), -image.height(), 32, 0, rows, 4);
}

std::string IcoFile(const IndexedImage& image)
{
    std::string pixels;
    Dib::AppendIndexedRows(pixels, image);
    Dib::AppendMaskRows(pixels, image);

    std::string bitmap;
    Dib::AppendInfoHeader(bitmap, image.width, 2 * image.height, 4,
                          static_cast<std::uint32_t>(pixels.size()), 0);
    Dib::AppendStandardPalette(bitmap);
    bitmap += pixels;

    constexpr int DirectorySize = 6 + 16;
    std::string file;
    Dib::AppendU16(file, 0); // reserved
    Dib::AppendU16(file, 1); // an icon, not a cursor
    Dib::AppendU16(file, 1); // one image
    file += static_cast<char>(image.width);
    file += static_cast<char>(image.height);
    file += static_cast<char>(16); // colours
    file += '\0';
    Dib::AppendU16(file, 1); // planes
    Dib::AppendU16(file, 4); // bits a pixel
    Dib::AppendU32(file, static_cast<std::uint32_t>(bitmap.size()));
    Dib::AppendU32(file, DirectorySize);
    return file + bitmap;
}
