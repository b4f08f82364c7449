// The goods of the store or of the wood shop, each in a row with its price and a button to buy it.
#pragma once

#include <functional>

#include "server/Common/GameDefine.h"
#include "ui/element/RowList.h"

class Item;

class ShopList {
public:
    // Not called once the item is gone.
    using ItemHandler = std::function<void(Item&)>;

    ShopList() = delete;

    static RowList* create(const RowList::Shape& shape, EM_SHOP_IDTYPE shop, const ItemHandler& onBuy);
};
