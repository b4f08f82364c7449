/*
 * Checks at each move whether a list around the menu is being dragged, and if so cancels the touch
 * instead of passing the move on.
 */
#include "framework/widget/MenuEx.h"

#include "framework/widget/ScrollViewEx.h"

MenuEx* MenuEx::create() {
    return engine::make<MenuEx>();
}

void MenuEx::onTouchMoved(const engine::Touch& touch) {
    if (isInDraggedList()) {
        onTouchCancelled(touch);
    } else {
        Menu::onTouchMoved(touch);
    }
}

bool MenuEx::isInDraggedList() const {
    // Climbs all the way up, so a drag of an outer list counts too.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* list = dynamic_cast<const ScrollViewEx*>(ancestor);
        if (list && list->isDragged()) return true;
    }
    return false;
}
