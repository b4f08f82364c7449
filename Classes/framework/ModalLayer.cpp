/*
 * Remembers at touch-down which handler took the touch and sends the rest of that touch there. The
 * menu is asked first, then the second handler. A touch that neither wants is still claimed, so
 * nothing beneath receives it.
 */
#include "framework/ModalLayer.h"

bool ModalLayer::onTouchBegan(const engine::Touch& touch) {
    if (mMenu && mMenu->onTouchBegan(touch)) {
        mTracking = Tracking::Menu;
    } else if (secondHandler() && secondHandler()->onTouchBegan(touch)) {
        mTracking = Tracking::Second;
    } else {
        mTracking = Tracking::Nothing;
    }
    return true;
}

void ModalLayer::onTouchMoved(const engine::Touch& touch) {
    if (engine::TouchHandler* handler = tracked()) handler->onTouchMoved(touch);
}

void ModalLayer::onTouchEnded(const engine::Touch& touch) {
    engine::TouchHandler* handler = tracked();
    // Cleared before the handler runs, so a button's action already finds the layer idle.
    mTracking = Tracking::Nothing;
    if (handler) handler->onTouchEnded(touch);
}

void ModalLayer::onTouchLost(const engine::Touch& touch) {
    if (engine::TouchHandler* handler = tracked()) handler->onTouchLost(touch);
    mTracking = Tracking::Nothing;
}

engine::TouchHandler* ModalLayer::tracked() const {
    if (mTracking == Tracking::Menu) return mMenu;
    return mTracking == Tracking::Second ? secondHandler() : nullptr;
}
