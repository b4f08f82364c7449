/*
 * Draws a picture, or a part of it, stretched over an area of a node. Constructors and setPicture
 * end in setFrame, which stores the frame and sizes the node; draw hands the whole picture to
 * drawPart, which leaves out the trimmed margins and finds the matching pixels in the texture.
 */
#include "engine/draw/Sprite.h"

#include <utility>

#include "engine/draw/Canvas.h"

namespace engine {
namespace {

// Takes a rectangle that is given relative to one box to the same place in another.
Rect remap(const Rect& rect, const Rect& from, const Rect& to) {
    // Divides by the size of from, which must not be zero. From a box 100 wide to one 200 wide,
    // both at 0, x 10 and width 30 become 20 and 60.
    const float scaleX = to.size.width / from.size.width;
    const float scaleY = to.size.height / from.size.height;
    return {to.minX() + (rect.minX() - from.minX()) * scaleX, to.minY() + (rect.minY() - from.minY()) * scaleY,
            rect.size.width * scaleX, rect.size.height * scaleY};
}

Transform mirroring(Size size, bool horizontally, bool vertically) {
    // The shift brings the mirrored picture back over the node: at width 100, x 10 goes to 90.
    return {horizontally ? -1.0f : 1.0f, 0, 0, vertically ? -1.0f : 1.0f, horizontally ? size.width : 0,
            vertically ? size.height : 0};
}

}  // namespace

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(std::string_view picture) : Sprite(SpriteFrame::named(picture)) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint(anchor::kCenter);
    Sprite::setFrame(std::move(frame));
}

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view picture) {
    return make<Sprite>(picture);
}

Sprite* Sprite::create(SpriteFrame frame) {
    return make<Sprite>(std::move(frame));
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(SpriteFrame::named(picture));
}

void Sprite::setFrame(SpriteFrame frame) {
    mFrame = std::move(frame);
    setContentSize(mFrame.size);
}

void Sprite::draw(const Canvas& canvas) {
    drawPart(canvas, {Point{}, mFrame.size}, {Point{}, contentSize()});
}

void Sprite::drawPart(const Canvas& canvas, const Rect& part, const Rect& area) const {
    const Rect shown = part.intersection(mFrame.trimmed);
    if (!mFrame || shown.empty()) return;
    const Canvas facing =
        mFlippedX || mFlippedY ? canvas.within(mirroring(contentSize(), mFlippedX, mFlippedY)) : canvas;
    const Rect target = remap(shown, part, area);
    const Point corner = mFrame.source.origin;
    const Point inset = shown.origin - mFrame.trimmed.origin;

    if (mFrame.rotated) {
        constexpr Transform kQuarterTurnBack{0, 1, -1, 0, 0, 0};
        // In the sheet the picture's x runs down and its y runs to the right, so offsets and sides
        // swap.
        const Rect source{corner + Point{inset.y, inset.x}, Size{shown.size.height, shown.size.width}};
        facing.within(kQuarterTurnBack).drawTexture(*mFrame.texture, source, kQuarterTurnBack.inverted().apply(target));
    } else {
        // Source rows count from the top, the node's from the bottom: if trimmed ends at 50 and
        // shown at 30, the source starts 20 rows down.
        const Rect source{corner + Point{inset.x, mFrame.trimmed.maxY() - shown.maxY()}, shown.size};
        facing.drawTexture(*mFrame.texture, source, target);
    }
}

}  // namespace engine
