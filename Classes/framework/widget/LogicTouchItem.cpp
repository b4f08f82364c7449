/*
 * Passes the phases of a touch on to the handlers in Behaviour, as long as the item is touchable.
 * The hit test applies to the beginning and the end but not to the moves between, so those are
 * reported even when the finger has left the item.
 */
#include "framework/widget/LogicTouchItem.h"

#include <utility>

LogicTouchItem::LogicTouchItem(std::string_view picture, Behaviour behaviour)
    : TouchSprite(picture, behaviour.priority), mBehaviour(std::move(behaviour)) {}

LogicTouchItem* LogicTouchItem::createWithFile(std::string_view picture, Behaviour behaviour) {
    return engine::make<LogicTouchItem>(picture, std::move(behaviour));
}

bool LogicTouchItem::onTouchBegan(const engine::Touch& touch) {
    // Set before the handler runs, so isHeld() is already true inside it.
    mHeld = mTouchable && isHitAt(touch.location);
    if (mHeld) mBehaviour.began(this);
    return mHeld;
}

void LogicTouchItem::onTouchMoved(const engine::Touch& touch) {
    if (!mTouchable) return;
    // The item moves first, so the handler sees the new position.
    if (mBehaviour.movable) setPosition(position() + touch.delta());
    mBehaviour.moved(this);
}

void LogicTouchItem::onTouchEnded(const engine::Touch& touch) {
    mHeld = false;
    if (mTouchable && isHitAt(touch.location)) mBehaviour.ended(this);
}
