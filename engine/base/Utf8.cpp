/*
 * Both loops here move through a text by way of first(), which measures and checks the character
 * in front without removing it. Since a broken byte counts as a character one byte long, each step
 * shortens the text, and the loops end on any input.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

struct Character {
    char32_t code;
    std::size_t bytes;
};

Character first(std::string_view text) {
    constexpr Character kBroken{kSubstitute, 1};
    // Indexed by the count of bytes. A smaller code was written longer than it need be, as C0 80
    // is for zero, and counts as broken.
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // The one bits at the top give the length: 0xE2 is 1110 0010, so three bytes.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes >= kSmallestOfLength.size() || bytes > text.size()) return kBroken;

    char32_t code = lead & (0x7Fu >> bytes);
    for (const char next : text.substr(1, bytes - 1)) {
        if ((next & 0xC0) != 0x80) return kBroken;
        code = code << 6 | static_cast<char32_t>(next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallestOfLength[bytes] || code > 0x10FFFF || surrogate ? kBroken : Character{code, bytes};
}

}  // namespace

char32_t take(std::string_view& text) {
    const Character character = first(text);
    text.remove_prefix(character.bytes);
    return character.code;
}

std::string repaired(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const Character character = first(text);
        result += character.code == kSubstitute ? "?" : text.substr(0, character.bytes);
        text.remove_prefix(character.bytes);
    }
    return result;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

}  // namespace engine::utf8
