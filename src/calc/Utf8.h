#pragma once

#include <cstddef>
#include <string_view>

// One character in UTF-8: up to four bytes, the unused ones zero.
class Utf8Char {
public:
    explicit Utf8Char(char32_t c);
    std::string_view View() const& { return {bytes_, size_}; }
    std::string_view View() const&& = delete; // the view would outlive the bytes

private:
    char bytes_[4] = {};
    std::size_t size_;
};

// Counts characters, not bytes: every byte that does not continue a sequence starts one.
std::size_t CountCharacters(std::string_view utf8);
