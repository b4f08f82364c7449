#include "engine/draw/Image.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/draw/Sdl.h"

namespace engine {
namespace {

Image stretched(const Image& source, int width, int height) {
    Image result(width, height);
    // The linear stretch reads pixels in pairs, which a single column does not have.
    const auto stretch = source.width() > 1 ? SDL_SoftStretchLinear : SDL_SoftStretch;
    stretch(sdl::viewOf(source).get(), nullptr, sdl::viewOf(result).get(), nullptr);
    return result;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mPixels(index(0, mHeight), fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    Image image = sdl::imageOf(sdl::Owned<SDL_Surface>(IMG_Load_RW(stream, SDL_TRUE)).get());
    if (image.empty()) return std::nullopt;
    return image;
}

bool Image::isOpaque() const {
    return std::all_of(data(), data() + mPixels.size(), [](const Pixel& pixel) { return pixel.a == kOpaque; });
}

void Image::bleedEdges() {
    Pixel* pixel = data();
    for (int y = 0; y < mHeight; ++y) {
        const int above = y > 0 ? -mWidth : 0;
        const int below = y + 1 < mHeight ? mWidth : 0;
        for (int x = 0; x < mWidth; ++x, ++pixel) {
            if (pixel->a != 0) continue;
            const int left = x > 0 ? -1 : 0;
            const int right = x + 1 < mWidth ? 1 : 0;
            const int neighbours[] = {left,         right,         above,        below,
                                      above + left, above + right, below + left, below + right};
            for (const int offset : neighbours) {
                if (pixel[offset].a == 0) continue;
                *pixel = Pixel::of(pixel[offset].color(), 0);
                break;
            }
        }
    }
}

Image Image::cropped(int x, int y, int width, int height) const {
    Image part(width, height);
    for (int row = 0; row < height; ++row) std::copy_n(&at(x, y + row), width, &part.at(0, row));
    return part;
}

Image Image::scaled(int width, int height) const {
    if (width == mWidth && height == mHeight) return *this;
    // Shrinking by more than half in one go would skip pixels.
    const int stepWidth = std::max(width, (mWidth + 1) / 2);
    const int stepHeight = std::max(height, (mHeight + 1) / 2);
    Image step = stretched(*this, stepWidth, stepHeight);
    if (stepWidth == width && stepHeight == height) return step;
    return step.scaled(width, height);
}

void Image::mirror(bool horizontally, bool vertically) {
    for (int y = 0; horizontally && y < mHeight; ++y) std::reverse(&at(0, y), &at(0, y) + mWidth);
    for (int y = 0; vertically && y < mHeight / 2; ++y) {
        std::swap_ranges(&at(0, y), &at(0, y) + mWidth, &at(0, mHeight - 1 - y));
    }
}

bool Image::savePng(const std::string& path) const {
    return !empty() && IMG_SavePNG(sdl::viewOf(*this).get(), path.c_str()) == 0;
}

}  // namespace engine
