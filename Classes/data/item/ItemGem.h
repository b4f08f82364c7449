// A stack of gems, bound to its row of Gem.tab.
#pragma once

#include "data/item/Item.h"

class ItemGem final : public Item {
public:
    explicit ItemGem(X_GUID guid) : Item(ItemClass::Gem, guid) {}
};
