#include "framework/widget/LogicTouchItem.h"

#include <utility>

LogicTouchItem::LogicTouchItem(std::string_view picture, Behaviour behaviour)
    : TouchSprite(picture, behaviour.priority), mBehaviour(std::move(behaviour)) {}

LogicTouchItem* LogicTouchItem::createWithFile(std::string_view picture, Behaviour behaviour) {
    return engine::make<LogicTouchItem>(picture, std::move(behaviour));
}

bool LogicTouchItem::onTouchBegan(const engine::Touch& touch) {
    if (!mTouchable || !isHitAt(touch.location)) return false;
    mBehaviour.began(this);
    return true;
}

void LogicTouchItem::onTouchMoved(const engine::Touch& touch) {
    if (!mTouchable) return;
    if (mBehaviour.movable) setPosition(position() + touch.delta());
    mBehaviour.moved(this);
}

void LogicTouchItem::onTouchEnded(const engine::Touch& touch) {
    if (mTouchable && isHitAt(touch.location)) mBehaviour.ended(this);
}
