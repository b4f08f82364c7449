// The player's two bags, whose slots the server addresses by number. A slot or bag that does not exist is refused.
#pragma once

#include <map>
#include <vector>

#include "core/Handle.h"
#include "server/Common/GameDefine.h"

class Item;
class ItemEquip;

class SelfBagData {
public:
    // Most messages name a slot in 16 signed bits, so no bag can have more.
    static constexpr int kMaxBagSize = 32'768;

    SelfBagData();

    int GetBagSize(EM_ITEM_CONTAINER_TYPE container) const;
    // A bag only ever grows.
    void SetBagSize(EM_ITEM_CONTAINER_TYPE container, int size);

    Item* getItem(int slot, EM_ITEM_CONTAINER_TYPE container) const;
    // In slot order, without the empty slots.
    std::vector<Item*> getItems(EM_ITEM_CONTAINER_TYPE container) const;
    std::vector<ItemEquip*> getEquips() const;
    // Counts the stacks of both bags.
    int getItemNumByTableId(int tableId) const;

    bool AddItemToBag(int slot, EM_ITEM_CONTAINER_TYPE container, Item* item, bool destroyOld);
    bool DelItemFromBag(int slot, EM_ITEM_CONTAINER_TYPE container, bool destroy);
    bool SwapItem(int slotA, EM_ITEM_CONTAINER_TYPE containerA, int slotB, EM_ITEM_CONTAINER_TYPE containerB);

private:
    bool hasSlot(int slot, EM_ITEM_CONTAINER_TYPE container) const;

    std::map<EM_ITEM_CONTAINER_TYPE, std::vector<Handle<Item>>> mBags;
};
