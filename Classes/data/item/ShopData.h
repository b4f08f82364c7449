// The goods of the secret store and of the wood shop, from Shop.tab.
#pragma once

#include <map>
#include <vector>

#include "core/Handle.h"
#include "server/Common/GameDefine.h"

class Item;

// What a shop's prices are paid in.
enum class EM_SHOP_MONEY_TYPE { Coin, Wood };

class ShopData {
public:
    void Initial();

    int GetShopSize(EM_SHOP_IDTYPE shop) const;
    Item* getItem(EM_SHOP_IDTYPE shop, int index) const;
    // In display order.
    std::vector<Item*> getItems(EM_SHOP_IDTYPE shop) const;

private:
    std::map<EM_SHOP_IDTYPE, std::vector<Handle<Item>>> mGoods;
};
