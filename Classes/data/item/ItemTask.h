// A stack of quest items, bound to its row of QuestItem.tab.
#pragma once

#include "data/item/Item.h"

class ItemTask final : public Item {
public:
    explicit ItemTask(X_GUID guid) : Item(ItemClass::Task, guid) {}
};
