#pragma once
#include "IndexedImage.h"

#include <QImage>
#include <cstdint>
#include <string>

// The device-independent bitmap that a .bmp file and an .ico file both carry: little-endian
// fields, rows bottom-up (top-down where the height is given below zero), each row padded to a
// multiple of four bytes.
namespace Dib {

inline constexpr int InfoHeaderSize = 40;
inline constexpr int PaletteSize = 16 * 4;
inline constexpr int PixelsPerMetre = 3780; // 96 per inch

void AppendU16(std::string& out, std::uint16_t value);
void AppendU32(std::string& out, std::uint32_t value);

int RowBytes(int width, int bitsPerPixel);

// `heightField` is the image height, or twice it in an icon, whose mask follows the colours.
void AppendInfoHeader(std::string& out, int width, int heightField, int bitsPerPixel,
                      std::uint32_t imageSize, int pixelsPerMetre);
void AppendStandardPalette(std::string& out);

// 4 bits a pixel; transparent pixels are written as black, as an icon's mask expects.
void AppendIndexedRows(std::string& out, const IndexedImage& image);
// An icon's AND mask: 1 bit a pixel, set where the picture is transparent.
void AppendMaskRows(std::string& out, const IndexedImage& image);
// 24 bits a pixel, blue first.
void AppendRgbRows(std::string& out, const QImage& image);
// 32 bits a pixel, blue first and the spare byte set, from the top row down.
void AppendScreenRows(std::string& out, const QImage& image);

} // namespace Dib
