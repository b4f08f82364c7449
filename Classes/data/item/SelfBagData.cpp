/*
 * Keeps two bags of item handles and checks slot numbers through hasSlot(). The item objects
 * themselves live in the object manager, which destroys an old item only when the caller asks for
 * it. Deleting and swapping go through AddItemToBag(), so a placed item's own record of its bag
 * and slot stays in step. SetBagSize() has to come first, because both bags start without slots.
 */
#include "data/item/SelfBagData.h"

#include <algorithm>

#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectManager.h"

SelfBagData::SelfBagData() : mBags{{EM_ITEM_CONTAINER_TYPE::ItemBag, {}}, {EM_ITEM_CONTAINER_TYPE::EquipBag, {}}} {}

int SelfBagData::GetBagSize(EM_ITEM_CONTAINER_TYPE container) const {
    const auto bag = mBags.find(container);
    return bag == mBags.end() ? 0 : static_cast<int>(bag->second.size());
}

void SelfBagData::SetBagSize(EM_ITEM_CONTAINER_TYPE container, int size) {
    const auto bag = mBags.find(container);
    // With 40 slots, a request for 30 keeps 40 and one for 40,000 gives 32,768. The lower bound
    // cannot pass the upper one, as no bag grows beyond kMaxBagSize.
    if (bag != mBags.end()) bag->second.resize(std::clamp(size, GetBagSize(container), kMaxBagSize));
}

Item* SelfBagData::getItem(int slot, EM_ITEM_CONTAINER_TYPE container) const {
    return hasSlot(slot, container) ? mBags.at(container)[slot].get() : nullptr;
}

std::vector<Item*> SelfBagData::getItems(EM_ITEM_CONTAINER_TYPE container) const {
    const auto bag = mBags.find(container);
    return bag == mBags.end() ? std::vector<Item*>() : livingIn(bag->second);
}

std::vector<ItemEquip*> SelfBagData::getEquips() const {
    std::vector<ItemEquip*> equips;
    for (Item* item : getItems(EM_ITEM_CONTAINER_TYPE::EquipBag)) {
        if (auto* equip = dynamic_cast<ItemEquip*>(item)) equips.push_back(equip);
    }
    return equips;
}

int SelfBagData::getItemNumByTableId(int tableId) const {
    int count = 0;
    for (const auto& [container, slots] : mBags) {
        for (const Item* item : slots) {
            if (item && item->GetTableId() == tableId) count += item->GetCount();
        }
    }
    return count;
}

bool SelfBagData::AddItemToBag(int slot, EM_ITEM_CONTAINER_TYPE container, Item* item, bool destroyOld) {
    if (!hasSlot(slot, container)) return false;
    Handle<Item>& place = mBags[container][slot];
    // Putting an item back into the slot it already holds must not destroy it, as the pointer is
    // stored again right after.
    if (destroyOld && place != item) objectManager().DestroyItem(place);
    place = item;
    if (item) {
        item->SetItemVectorType(container);
        item->SetItemVectorPos(slot);
    }
    return true;
}

bool SelfBagData::DelItemFromBag(int slot, EM_ITEM_CONTAINER_TYPE container, bool destroy) {
    return AddItemToBag(slot, container, nullptr, destroy);
}

bool SelfBagData::SwapItem(int slotA, EM_ITEM_CONTAINER_TYPE containerA, int slotB, EM_ITEM_CONTAINER_TYPE containerB) {
    if (!hasSlot(slotA, containerA) || !hasSlot(slotB, containerB)) return false;
    Item* itemA = getItem(slotA, containerA);
    Item* itemB = getItem(slotB, containerB);
    // Neither call may destroy, since each item overwritten here is still needed in the other
    // slot.
    AddItemToBag(slotA, containerA, itemB, false);
    AddItemToBag(slotB, containerB, itemA, false);
    return true;
}

bool SelfBagData::hasSlot(int slot, EM_ITEM_CONTAINER_TYPE container) const {
    return slot >= 0 && slot < GetBagSize(container);
}
