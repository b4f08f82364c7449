/*
 * Draws the left share of the picture into the same share of the content size, so the picture is
 * cut off, not squeezed.
 */
#include "engine/draw/ProgressTimer.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(std::string_view picture) {
    return make<ProgressTimer>(picture);
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0.
    mPercentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::draw(const Canvas& canvas) {
    const auto filled = [this](Size size) { return Rect{0, 0, size.width * mPercentage / kFull, size.height}; };
    drawPart(canvas, filled(frame().size), filled(contentSize()));
}

}  // namespace engine
