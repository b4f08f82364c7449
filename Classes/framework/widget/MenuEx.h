// A menu for use inside a list. It is offered touches after the scroll views, so the list still scrolls, and it lets
// go of its item once the touch has become a drag: the items' handlers only ever see taps.
#pragma once

#include "engine/widget/Menu.h"

class MenuEx : public engine::Menu {
public:
    static constexpr int kPriority = 10;

    MenuEx() : Menu(kPriority) {}
    static MenuEx* create();

    void onTouchMoved(const engine::Touch& touch) override;

private:
    bool isInDraggedList() const;
};
