/*
 * Decodes pictures into pixels in memory and reshapes them there. Cropping, scaling and rotating
 * give a new image, while mirror() and bleedEdges() change the one at hand. Clear pixels matter
 * throughout: they are given the colour of their neighbours, since filtering mixes in colour even
 * where nothing shows.
 */
#include "engine/draw/Image.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <SDL_image.h>

#include "engine/draw/Sdl.h"

namespace engine {
namespace {

// The weight is the second pixel's share, in 256ths. Two channels are mixed at a time.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    // Leaves eight free bits above each channel, room enough for 255 * 256, so the two products
    // can't run into each other. With a weight of 64, 200 and 100 give (200 * 192 + 100 * 64) >> 8
    // = 175.
    constexpr std::uint32_t kEveryOther = 0x00ff00ff;
    const auto channels = [&](int shift) {
        return ((first >> shift & kEveryOther) * (256 - weight) + (second >> shift & kEveryOther) * weight) >> 8 &
               kEveryOther;
    };
    return channels(0) | channels(8) << 8;
}

// With a margin of one pixel that is clear but keeps its neighbour's colour, so that edges fade without a fringe.
Image withClearMargin(const Image& source) {
    Image result(source.width() + 2, source.height() + 2);
    for (int y = 0; y < result.height(); ++y) {
        // The margin's rows repeat the nearest row of the source, which must not be empty.
        const int row = std::clamp(y - 1, 0, source.height() - 1);
        Pixel* line = &result.at(0, y);
        std::copy_n(&source.at(0, row), source.width(), line + 1);
        // True just for the top and bottom rows, where the clamp has changed the number.
        if (row != y - 1) std::for_each_n(line, result.width(), [](Pixel& pixel) { pixel.a = 0; });
        // Comes after the copy, since it takes the colour of the pixel beside it; this fills the
        // corners as well.
        line[0] = Pixel::of(line[1].color(), 0);
        line[source.width() + 1] = Pixel::of(line[source.width()].color(), 0);
    }
    return result;
}

}  // namespace

// Left to itself, the library would set up its codecs in whichever threads came first. It would also make each shared
// pixel format in one thread and free it in another, under a lock that ThreadSanitizer can't see; so they are kept.
void Image::prepareDecoding() {
    // A static local is set up once, even when several threads arrive together, and the others
    // wait for it.
    static const bool prepared = [] {
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGRA32}) {
            SDL_AllocFormat(format);
        }
        return IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    }();
    static_cast<void>(prepared);
}

Image::Image(int width, int height, Pixel fill)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mPixels(index(0, mHeight)) {
    if (fill != Pixel{}) std::ranges::fill(mPixels, fill);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    prepareDecoding();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // SDL_TRUE makes the call close the stream, also when decoding fails.
    const sdl::Owned<SDL_Surface> surface(IMG_Load_RW(stream, SDL_TRUE));
    Image image = sdl::imageOf(surface.get());
    if (image.empty()) return std::nullopt;
    if (!sdl::isPlainColor(*surface)) image.bleedEdges();
    return image;
}

// Works in place without spreading further than one pixel: a recoloured pixel keeps an alpha of 0,
// so it can't pass its new colour on.
void Image::bleedEdges() {
    Pixel* pixel = data();
    for (int y = 0; y < mHeight; ++y) {
        // At a border the offset is 0 and leads back to the pixel itself or to another neighbour,
        // so nothing outside the image is read.
        const int above = y > 0 ? -mWidth : 0;
        const int below = y + 1 < mHeight ? mWidth : 0;
        for (int x = 0; x < mWidth; ++x, ++pixel) {
            if (pixel->a != 0) continue;
            const int left = x > 0 ? -1 : 0;
            const int right = x + 1 < mWidth ? 1 : 0;
            // Sides come before corners, and the first neighbour that is not clear gives its
            // colour.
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
    // Copies row by row and does not trim the part to this image, so the caller picks one that
    // lies inside.
    for (int row = 0; row < height; ++row) std::copy_n(&at(x, y + row), width, &part.at(0, row));
    return part;
}

Image Image::scaled(int width, int height) const {
    if (width == mWidth && height == mHeight) return *this;
    Image result(width, height);
    sdl::scaleOnto(*this, {0, 0, mWidth, mHeight}, *sdl::viewOf(result));
    return result;
}

// Turns the picture about its middle, clockwise for a positive angle with rows counted downwards.
// Each pixel of the result looks up its place in the source, so no holes appear, and whatever
// falls outside the given size is cut off.
Image Image::rotated(float radians, int width, int height) const {
    Image result(width, height);
    if (empty()) return result;
    const Image source = withClearMargin(*this);
    const auto bitsAt = [&source](int x, int y) { return std::bit_cast<std::uint32_t>(source.at(x, y)); };

    // Places in the source are counted in 65,536ths of a pixel.
    const auto fixed = [](double pixels) { return static_cast<int>(std::lround(pixels * 65'536)); };
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // One pixel to the right in the result is this far in the source, so the inner loop gets by
    // with additions.
    const int stepU = fixed(cosine);
    const int stepV = fixed(-sine);
    for (int y = 0; y < height; ++y) {
        const double left = (1 - width) / 2.0;
        const double down = y + (1 - height) / 2.0;
        // Counted in the source with its margin: a width of 4 becomes columns 0 to 5, whose middle
        // is (4 + 1) / 2 = 2.5.
        int u = fixed((mWidth + 1) / 2.0 + left * cosine + down * sine);
        int v = fixed((mHeight + 1) / 2.0 - left * sine + down * cosine);
        for (int x = 0; x < width; ++x, u += stepU, v += stepV) {
            // The shift rounds down for negative places too, so -0.5 gives column -1 and is
            // skipped instead of passing for 0.
            const int column = u >> 16;
            const int row = v >> 16;
            // The next column and row are read as well, so the last ones allowed reach just to the
            // margin.
            if (column < 0 || column > mWidth || row < 0 || row > mHeight) continue;
            // The top eight bits of the fraction: 2.25 is 147,456, which gives column 2 and a
            // weight of 64.
            const std::uint32_t across = u >> 8 & 0xff;
            const std::uint32_t upper = mix(bitsAt(column, row), bitsAt(column + 1, row), across);
            const std::uint32_t lower = mix(bitsAt(column, row + 1), bitsAt(column + 1, row + 1), across);
            result.at(x, y) = std::bit_cast<Pixel>(mix(upper, lower, v >> 8 & 0xff));
        }
    }
    return result;
}

void Image::mirror(bool horizontally, bool vertically) {
    if (!empty()) sdl::mirror(*sdl::viewOf(*this), horizontally, vertically);
}

bool Image::savePng(const std::string& path) const {
    // An empty image fails before a file is begun.
    return !empty() && IMG_SavePNG(sdl::viewOf(*this).get(), path.c_str()) == 0;
}

}  // namespace engine
