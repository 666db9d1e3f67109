#include "Drawings.h"

IndexedImage ButtonPicture(const IndexedImage& normal, bool (*isInk)(std::uint8_t colour))
{
    const int size = normal.width;
    const auto ground = normal.at(0, normal.height - 1);
    IndexedImage picture(2 * size, normal.height, ground);
    const auto inkAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < normal.height && isInk(normal.at(x, y));
    };
    for (int y = 0; y < normal.height; ++y) {
        for (int x = 0; x < size; ++x) {
            picture.set(x, y, normal.at(x, y));
            if (inkAt(x, y))
                picture.set(size + x, y, Grey);
            else if (inkAt(x - 1, y - 1))
                picture.set(size + x, y, White);
        }
    }
    return picture;
}
