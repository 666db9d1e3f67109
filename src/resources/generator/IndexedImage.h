#pragma once
#include "Palette.h"

#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// A picture in the standard 16 colours, top row first.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage(int width, int height, std::uint8_t fill);

    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
    void set(int x, int y, std::uint8_t index) { pixels[y * width + x] = index; }
};

// Pixel art, one letter a pixel: K black, M maroon, g green, O olive, N navy, P purple, T teal,
// S silver, G grey, R red, L lime, Y yellow, B blue, F fuchsia, C aqua, W white, '.' transparent.
IndexedImage FromRows(std::initializer_list<std::string_view> rows);

// The picture in true colour, with `ground` where it is transparent.
QImage ToQImage(const IndexedImage& image, QColor ground);
