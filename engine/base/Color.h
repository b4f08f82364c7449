// A colour of three bytes. Opacity is kept apart from it, as a byte of its own.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

using Opacity = std::uint8_t;
inline constexpr Opacity kOpaque = 255;

// The product of two bytes that stand for fractions.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    // From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    constexpr auto operator<=>(const Color&) const = default;  // NOLINT(modernize-use-nullptr)
    constexpr Color operator*(Color tint) const {
        return {modulate(r, tint.r), modulate(g, tint.g), modulate(b, tint.b)};
    }
};

// How what is drawn combines with what lies behind it.
enum class Blend { Normal, Additive };

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kOrange{255, 127, 0};
}  // namespace color

}  // namespace engine
