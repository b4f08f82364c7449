/*
 * Measures a drag by how far the content has moved since the touch began, not by the path of the
 * finger. The flag is set during moves and cleared by the next touch, so dragging back to the
 * start does not turn the touch into a tap again.
 */
#include "framework/widget/ScrollViewEx.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace {

// Of the window's width.
constexpr float kDragDistance = 0.02f;

}  // namespace

ScrollViewEx* ScrollViewEx::create() {
    return engine::make<ScrollViewEx>();
}

ScrollViewEx* ScrollViewEx::create(const engine::Rect& frame, engine::Size content, Direction direction) {
    ScrollViewEx* list = create();
    list->setPosition(frame.origin);
    list->setViewSize(frame.size);
    list->setDirection(direction);
    list->container()->setContentSize(content);
    if (direction == Direction::Vertical) list->scrollToTop();
    return list;
}

bool ScrollViewEx::onTouchBegan(const engine::Touch& touch) {
    mDragged = false;
    // Taken before the base class can react to the touch.
    mOffsetAtTouchStart = contentOffset();
    return ScrollView::onTouchBegan(touch);
}

void ScrollViewEx::onTouchMoved(const engine::Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Read after the base class has moved the content. In a window 1000 wide, a shift of more than
    // 20 along either axis is a drag.
    const engine::Point moved = contentOffset() - mOffsetAtTouchStart;
    if (std::max(std::abs(moved.x), std::abs(moved.y)) > kDragDistance * engine::winSize().width) mDragged = true;
}
