#include "IndexedImage.h"

#include <stdexcept>
#include <string>

namespace {

std::uint8_t IndexOfLetter(char letter)
{
    constexpr std::string_view letters = "KMgONPTSGRLYBFCW";
    if (letter == '.')
        return Transparent;
    const auto index = letters.find(letter);
    if (index == std::string_view::npos)
        throw std::invalid_argument(std::string("no colour for letter ") + letter);
    return static_cast<std::uint8_t>(index);
}

} // namespace

IndexedImage::IndexedImage(int width, int height, std::uint8_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill)
{
}

IndexedImage FromRows(std::initializer_list<std::string_view> rows)
{
    IndexedImage image(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), Transparent);
    int y = 0;
    for (const auto row : rows) {
        if (static_cast<int>(row.size()) != image.width)
            throw std::invalid_argument("pixel rows of unequal length");
        for (int x = 0; x < image.width; ++x)
            image.set(x, y, IndexOfLetter(row[x]));
        ++y;
    }
    return image;
}

QImage ToQImage(const IndexedImage& image, QColor ground)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto index = image.at(x, y);
            if (index == Transparent) {
                result.setPixelColor(x, y, ground);
            } else {
                const auto [r, g, b] = StandardPalette[index];
                result.setPixelColor(x, y, QColor(r, g, b));
            }
        }
    }
    return result;
}
