#include "Utf8.h"

Utf8Char::Utf8Char(char32_t c)
{
    if (c < 0x80) {
        bytes_[0] = static_cast<char>(c);
        size_ = 1;
    } else if (c < 0x800) {
        bytes_[0] = static_cast<char>(0xC0 | c >> 6);
        bytes_[1] = static_cast<char>(0x80 | (c & 0x3F));
        size_ = 2;
    } else if (c < 0x10000) {
        bytes_[0] = static_cast<char>(0xE0 | c >> 12);
        bytes_[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        bytes_[2] = static_cast<char>(0x80 | (c & 0x3F));
        size_ = 3;
    } else {
        bytes_[0] = static_cast<char>(0xF0 | (c >> 18 & 0x07));
        bytes_[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
        bytes_[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        bytes_[3] = static_cast<char>(0x80 | (c & 0x3F));
        size_ = 4;
    }
}

std::size_t CountCharacters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}
