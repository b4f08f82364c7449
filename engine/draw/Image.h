// Pixels in memory, top row first, with straight alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// Laid out as a little-endian 0xAARRGGBB, the format that is quickest to draw in software.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    Opacity a = 0;

    static constexpr Pixel of(Color color, Opacity opacity = kOpaque) { return {color.b, color.g, color.r, opacity}; }
    constexpr Color color() const { return {r, g, b}; }
    constexpr bool operator==(const Pixel&) const = default;
};

class Image {
public:
    // The longest side that every graphics card takes.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Pixel fill = {});
    // From the contents of a picture file, with its edges bled; nothing if they are damaged. Safe on any thread.
    static std::optional<Image> decode(std::string_view bytes);
    // What decode() does first. The thread that starts others to decode does it before them, so that the pixel formats
    // which all threads share are made where they are first used.
    static void prepareDecoding();

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mPixels.empty(); }
    Pixel& at(int x, int y) { return mPixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return mPixels[index(x, y)]; }
    Pixel* data() { return mPixels.data(); }
    const Pixel* data() const { return mPixels.data(); }

    // Gives clear pixels the colour of a visible neighbour, so that smooth scaling leaves no dark fringe.
    void bleedEdges();
    // A part of the image, which must lie inside it.
    Image cropped(int x, int y, int width, int height) const;
    // Smoothly.
    Image scaled(int width, int height) const;
    // Smoothly, clockwise about its centre, onto a clear image of that size with the same centre.
    Image rotated(float radians, int width, int height) const;
    void mirror(bool horizontally, bool vertically);

    bool savePng(const std::string& path) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * mWidth + x; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

}  // namespace engine
