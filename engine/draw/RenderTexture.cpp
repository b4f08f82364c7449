/*
 * Gathers painted nodes in mPainted, whose colours stay multiplied by their alpha. paint() draws a
 * node onto a clear layer of its own, combines that with the picture and drops the texture; draw()
 * makes a new texture from a converted copy when there is none.
 */
#include "engine/draw/RenderTexture.h"

#include <algorithm>

#include "engine/draw/Canvas.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Blending onto a clear surface leaves the colours multiplied by their alpha.
Image paintAlone(Node& node, int width, int height) {
    const OffscreenTarget target(width, height, sdl::kPixelFormat);
    SoftwareDevice device(target);
    device.beginFrame(Pixel{});
    node.visit(Canvas(device, {width, height}));
    return device.readPixels();
}

// SDL's additive mode leaves the alpha as it is, which on a clear picture would show nothing.
Pixel combine(Pixel under, Pixel over, Blend blend) {
    // The share of the picture below that stays: all of it when adding, otherwise what the new
    // pixel's alpha leaves over.
    const auto kept = static_cast<Opacity>(blend == Blend::Additive ? kOpaque : kOpaque - over.a);
    const auto sum = [kept](std::uint8_t below, std::uint8_t above) {
        return static_cast<std::uint8_t>(std::min<int>(modulate(below, kept) + above, kOpaque));
    };
    return {sum(under.b, over.b), sum(under.g, over.g), sum(under.r, over.r), sum(under.a, over.a)};
}

Pixel withStraightAlpha(Pixel pixel) {
    // Avoids dividing by 0. Otherwise a value equal to the alpha becomes kOpaque, and one half as
    // large about half of that.
    if (pixel.a == 0) return pixel;
    const auto restore = [pixel](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::min<int>(value * kOpaque / pixel.a, kOpaque));
    };
    return {restore(pixel.b), restore(pixel.g), restore(pixel.r), pixel.a};
}

Pixel* endOf(Image& image) {
    return image.data() + image.width() * image.height();
}

}  // namespace

RenderTexture::RenderTexture(Size size) : mPainted(static_cast<int>(size.width), static_cast<int>(size.height)) {
    setAnchorPoint(anchor::kCenter);
    // Taken from the image, whose sides are whole numbers: 100.7 by 50 becomes 100 by 50.
    Node::setContentSize({mPainted.width(), mPainted.height()});
}

RenderTexture* RenderTexture::create(Size size) {
    // NaN fails this too. Callers get null for a size out of range.
    const auto fits = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    return fits(size.width) && fits(size.height) ? make<RenderTexture>(size) : nullptr;
}

void RenderTexture::paint(Node& node, Blend blend) {
    Image layer = paintAlone(node, mPainted.width(), mPainted.height());
    // Writes over mPainted in place, which works because the layer has the same size and each
    // pixel depends only on its own place.
    std::transform(layer.data(), endOf(layer), mPainted.data(), mPainted.data(),
                   [blend](Pixel over, Pixel under) { return combine(under, over, blend); });
    mTexture.reset();
}

void RenderTexture::draw(const Canvas& canvas) {
    if (!mTexture) {
        // A copy, because later calls of paint() need the multiplied colours.
        Image image = mPainted;
        std::transform(image.data(), endOf(image), image.data(), withStraightAlpha);
        image.bleedEdges();
        mTexture = make<Texture>(std::move(image));
    }
    canvas.drawTexture(*mTexture, mTexture->bounds(), {Point{}, contentSize()});
}

}  // namespace engine
