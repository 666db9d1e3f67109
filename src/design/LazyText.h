#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

// A text worded only when it is read: the figures it is made of and the way to word them, so
// that a search over many designs words none of its checks. The wording is a lambda whose
// captures are plain figures (numbers, pointers to fixed texts), copied with the text as bytes.
class TLazyText {
public:
    TLazyText() = default;
    TLazyText(std::string text) : text_(std::move(text)) {}
    TLazyText(const char* text) : text_(text) {}

    template <class Wording>
        requires std::is_invocable_r_v<std::string, const Wording&>
    TLazyText(const Wording& wording) : word_(&Word<Wording>)
    {
        static_assert(sizeof(Wording) <= Capacity && alignof(Wording) <= alignof(double),
                      "a wording captures a few figures");
        static_assert(std::is_trivially_copyable_v<Wording>, "a wording captures figures, not texts or records");
        ::new (static_cast<void*>(figures_)) Wording(wording);
    }

    std::string Text() const { return word_ ? word_(figures_) : text_; }

private:
    static constexpr std::size_t Capacity = 12 * sizeof(double);

    template <class Wording>
    static std::string Word(const void* figures)
    {
        return (*std::launder(static_cast<const Wording*>(figures)))();
    }

    std::string text_;
    std::string (*word_)(const void*) = nullptr;
    alignas(double) unsigned char figures_[Capacity]{};
};
