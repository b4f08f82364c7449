/*
 * Tests the position only when a touch begins; the end calls the handler without another look at
 * where the finger is.
 */
#include "framework/widget/TouchButtonEx.h"

#include <utility>

TouchButtonEx::TouchButtonEx(std::string_view picture, engine::TapHandler handler)
    : TouchSprite(picture, kPriority), mHandler(std::move(handler)) {}

TouchButtonEx* TouchButtonEx::create(std::string_view picture, engine::TapHandler handler) {
    return engine::make<TouchButtonEx>(picture, std::move(handler));
}

bool TouchButtonEx::onTouchBegan(const engine::Touch& touch) {
    // Visibility needs its own check, because isHitAt() looks only at the box.
    return isVisible() && isHitAt(touch.location);
}

void TouchButtonEx::onTouchEnded(const engine::Touch&) {
    mHandler(this);
}
