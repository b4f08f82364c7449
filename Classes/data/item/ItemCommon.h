// A stack of common items, such as skill books, bound to its row of CommonItem.tab.
#pragma once

#include <array>

#include "data/item/Item.h"

class ItemCommon final : public Item {
public:
    // The four kinds of skill book, weakest first.
    static constexpr std::array<int, 4> kSkillBookIds{12'030'000, 12'031'000, 12'031'001, 12'031'002};

    explicit ItemCommon(X_GUID guid) : Item(ItemClass::Common, guid) {}

    // What a skill book adds to the chance of an upgrade, and the group of skills for which it counts double.
    int getSkillRate() const;
    int getSkillDoubleGroup() const;

    // Known for the skill books only.
    static DropInfo getDropInfo(int tableId);
};
