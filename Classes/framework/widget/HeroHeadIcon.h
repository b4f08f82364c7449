// A hero's head to touch or drag, in the frame of its quality and with a badge for its level.
#pragma once

#include <string_view>

#include "framework/widget/LogicTouchItem.h"

class HeroHeadIcon : public LogicTouchItem {
public:
    using LogicTouchItem::LogicTouchItem;

    // A quality outside 1 to 6 gives the bare head.
    static HeroHeadIcon* createWithFile(std::string_view head, int quality, int level, Behaviour behaviour);
};
