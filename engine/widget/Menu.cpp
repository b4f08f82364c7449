/*
 * Follows one finger over the items and keeps at most one of them selected. Touches change the
 * selection through select, which unmarks the old item before it marks the new one, and only a
 * lift activates.
 */
#include "engine/widget/Menu.h"

namespace engine {

Menu::Menu(int priority) : Touchable({.priority = priority}) {}

Menu* Menu::create() {
    return make<Menu>();
}

void Menu::setEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) select(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!mEnabled) return false;
    select(itemAt(touch.location));
    return mSelected != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (mEnabled) select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Held strongly, since the selection is cleared next and the handler may remove the item.
    const RefPtr<MenuItem> item = mSelected.get();
    select(nullptr);
    // An item taken out of the menu during the touch isn't activated.
    if (item && item->parent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

void Menu::onExit() {
    select(nullptr);
    Touchable::onExit();
}

MenuItem* Menu::itemAt(Point world) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isHitAt(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == mSelected.get()) return;
    if (mSelected) mSelected->setSelected(false);
    mSelected = item;
    if (item) item->setSelected(true);
}

}  // namespace engine
