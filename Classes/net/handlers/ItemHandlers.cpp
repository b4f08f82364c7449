/*
 * Applies item messages to the bag data. A list message fills a container with newly created
 * items, an info message alters the item already in a slot, and others delete or swap by slot and
 * container. The two position messages share one helper and push no event here; the notice of new
 * items touches no bag, but refills a tip list and sends the names with its event.
 */
#include "net/handlers/ItemHandlers.h"

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectManager.h"
#include "net/handlers/Changes.h"
#include "server/Common/Packets/Item/ItemPackets.h"

namespace {

void swapPlaces(const ItemPlace& first, const ItemPlace& second) {
    bagData().SwapItem(first.slot, first.container, second.slot, second.container);
}

// A field that the message leaves out keeps its old value on the item.
void applyEquipValues(const GCItemInfoPacket& info, ItemEquip& equip) {
    if (info.star) equip.SetStar(*info.star);
    if (info.owner) equip.SetItemOwnerGUID(*info.owner);
    if (info.equipped) equip.SetEquiped(*info.equipped);
}

}  // namespace

void GCNewItemListPacketHandler::Execute(const GCNewItemListPacket& packet) {
    bagData().SetBagSize(packet.container, packet.containerSize);
    for (const auto& entry : packet.entries) {
        Item* item = objectManager().CreateItem(entry.item.tableId, entry.item.guid);
        // An entry for which no item comes back is skipped; the rest of the list still goes in.
        if (!item) continue;
        item->SetItemData(&entry.item);
        // An item that the bag turns down has no other owner, so it is destroyed here.
        if (!bagData().AddItemToBag(entry.slot, packet.container, item, true)) objectManager().DestroyItem(item);
    }
    pushEvents({GAME_EVENT_EQUIPMENTINSPECT_UPDATA, GAME_EVENT_EQUIPMENTALL_UPDATA, GAME_EVENT_BASE_ACTIVITY_UPDATA});
}

void GCItemInfoPacketHandler::Execute(const GCItemInfoPacket& packet) {
    Item* item = bagData().getItem(packet.slot, packet.container);
    if (!item) return;

    if (packet.bind) item->SetBind(*packet.bind);
    // The item in the slot decides: the message may name a table id of another class.
    if (auto* equip = dynamic_cast<ItemEquip*>(item)) {
        applyEquipValues(packet, *equip);
    } else if (packet.count) {
        item->SetCount(*packet.count);
    }
    pushEvents({GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_SKILLINSPECT_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA,
                GAME_EVENT_EQUIPMENTALL_UPDATA});
}

void GCItemDeletePacketHandler::Execute(const GCItemDeletePacket& packet) {
    for (const auto& entry : packet.entries) bagData().DelItemFromBag(entry.slot, packet.container, true);
    pushEvents({GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_SKILLINSPECT_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA,
                GAME_EVENT_EQUIPMENT_SELL_UPDATA, GAME_EVENT_EQUIPMENTALL_UPDATA});
}

void GCItemPosChangePacketHandler::Execute(const GCItemPosChangePacket& packet) {
    swapPlaces(packet.first, packet.second);
}

void GCSwapItemPacketHandler::Execute(const GCSwapItemPacket& packet) {
    swapPlaces(packet.first, packet.second);
}

void GCItemListNotifyPacketHandler::Execute(const GCItemListNotifyPacket& packet) {
    // A reference to the shared list, so clearing it drops the tips of the previous notice.
    std::vector<tipItem>& tips = dataPool().m_NewItemTips;
    tips.clear();
    GameEventArgs names;
    for (const ItemAward& award : packet.entries) {
        tips.push_back({award.tableId, award.number});
        // A table id without info still adds a name, the default one, so names and tips keep the
        // same length and order.
        names.push_back(ObjectManager::getItemInfoById(award.tableId).value_or(ItemInfo{}).name);
    }
    pushEvent(GAME_EVENT_TIP_UPDATA, names);
}
