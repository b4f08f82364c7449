/*
 * Runs a repeating timer from the moment the base menu accepts a touch until its release or
 * cancellation. When MenuEx cancels a touch because the list is dragged, the call lands in the
 * override here and ends the repeats too.
 */
#include "framework/widget/HoldMenuEx.h"

namespace {

constexpr std::string_view kRepeatTimer = "repeat";

}  // namespace

HoldMenuEx* HoldMenuEx::create() {
    return engine::make<HoldMenuEx>();
}

bool HoldMenuEx::onTouchBegan(const engine::Touch& touch) {
    unschedule(kRepeatTimer);
    if (!MenuEx::onTouchBegan(touch)) return false;
    schedule(kRepeatTimer, mTime, [this] {
        // Looked up at each tick, so nothing is activated while no item is selected.
        if (engine::MenuItem* item = selectedItem()) item->activate();
    });
    return true;
}

void HoldMenuEx::onTouchEnded(const engine::Touch& touch) {
    unschedule(kRepeatTimer);
    MenuEx::onTouchEnded(touch);
}

void HoldMenuEx::onTouchCancelled(const engine::Touch& touch) {
    unschedule(kRepeatTimer);
    MenuEx::onTouchCancelled(touch);
}
