/*
 * Maps shapes from a node's space to pixels and hands them to the Device as quads. Most changes
 * return an altered copy and leave the original alone, while clipTo() narrows the canvas it is
 * called on. Both fill() and drawTexture() end in submit(), which drops what can't be seen.
 */
#include "engine/draw/Canvas.h"

#include <cmath>

#include "engine/draw/Device.h"

namespace engine {

Canvas::Canvas(Device& device, Size size) : mDevice(&device), mClip(Point{}, device.outputSize()) {
    const Size output = mClip.size;
    // Turns y over: with 480 by 320 points on 960 by 640 pixels, the point (0, 320) lands on (0,
    // 0).
    mToPixels = {output.width / size.width, 0, 0, -output.height / size.height, 0, output.height};
}

Canvas Canvas::within(const Transform& transform) const {
    Canvas result = *this;
    result.mToPixels = transform.then(mToPixels);
    return result;
}

Canvas Canvas::tinted(Color color, Opacity opacity) const {
    Canvas result = *this;
    result.mTint = mTint * color;
    result.mOpacity = modulate(mOpacity, opacity);
    return result;
}

Canvas Canvas::recolored(Color color) const {
    Canvas result = *this;
    result.mTint = color;
    return result;
}

Canvas Canvas::blended(Blend blend) const {
    Canvas result = *this;
    result.mBlend = blend;
    return result;
}

Canvas Canvas::snappedAt(Point point) const {
    const Point pixel = mToPixels.apply(point);
    Canvas result = *this;
    // The shift is added after the mapping, so it counts in pixels whatever the scale.
    result.mToPixels.tx += std::round(pixel.x) - pixel.x;
    result.mToPixels.ty += std::round(pixel.y) - pixel.y;
    return result;
}

bool Canvas::clipTo(const Rect& area) {
    // The clip is kept in pixels, so it stays valid when within() changes the space.
    mClip = mClip.intersection(mToPixels.apply(area));
    return !mClip.empty();
}

Point Canvas::density() const {
    // The lengths of the mapped axes, which a rotation leaves unchanged.
    return {std::hypot(mToPixels.a, mToPixels.b), std::hypot(mToPixels.c, mToPixels.d)};
}

bool Canvas::shows(const Rect& area) const {
    // Written so that a box that is not a number, or reaches beyond what an int can hold, is not shown.
    constexpr float kLargest = 1e8f;
    const Rect box = mToPixels.apply(area);
    return !area.empty() && !box.empty() && box.size.width < kLargest && box.size.height < kLargest &&
           box.intersects(mClip);
}

void Canvas::fill(const Rect& area) const {
    submit(nullptr, {}, area);
}

void Canvas::drawTexture(const Texture& texture, const Rect& source, const Rect& area) const {
    if (!source.empty()) submit(&texture, source, area);
}

void Canvas::submit(const Texture* texture, const Rect& source, const Rect& area) const {
    if (!shows(area)) return;
    const Point corner = mToPixels.apply(Point{area.minX(), area.maxY()});
    const Point across = Point{mToPixels.a, mToPixels.b} * area.size.width;
    // Runs down the output: a height of 10 at two pixels per point gives (0, 20).
    const Point down = Point{mToPixels.c, mToPixels.d} * -area.size.height;
    mDevice->draw({texture, source, corner, across, down, mTint, mOpacity, mBlend}, mClip);
}

}  // namespace engine
