// A text field of fixed width. The text ends at its first zero byte or, when it has none, at the width.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The longest start of the text that fits into that many bytes without splitting a UTF-8 character.
constexpr std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && (static_cast<unsigned char>(text[maxBytes]) & 0xC0) == 0x80) --maxBytes;
    return text.substr(0, maxBytes);
}

template <std::size_t Width>
struct FixedText {
    static constexpr std::size_t kWidth = Width;

    std::array<char, Width> bytes{};

    // A longer text is cut between characters; the rest of the field is zeroed.
    FixedText& operator=(std::string_view text) {
        std::array<char, Width> filled{};
        std::ranges::copy(utf8Prefix(text, Width), filled.begin());
        bytes = filled;
        return *this;
    }

    std::string_view view() const { return {bytes.begin(), std::ranges::find(bytes, '\0')}; }
    std::string str() const { return std::string(view()); }
};
