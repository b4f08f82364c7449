/*
 * Refuses a touch outside a non-empty clip rectangle before MenuEx gets to look for an item.
 */
#include "framework/widget/ClipMenuEx.h"

ClipMenuEx* ClipMenuEx::create(const engine::Rect& clip) {
    return engine::make<ClipMenuEx>(clip);
}

bool ClipMenuEx::onTouchBegan(const engine::Touch& touch) {
    return (mClip.empty() || mClip.contains(touch.location)) && MenuEx::onTouchBegan(touch);
}
