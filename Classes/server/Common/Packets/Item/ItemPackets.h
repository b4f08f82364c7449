// What the bags hold, how that changes, and the requests that act on items.
#pragma once

#include <cstdint>
#include <optional>

#include "server/Common/GameDefine.h"
#include "server/Common/ItemData.h"
#include "server/Common/Packet.h"

// A slot of one of the bags.
struct ItemPlace {
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::None;
    std::int16_t slot = -1;

    void fields(Wire& wire) { wire(container, slot); }
};

// Some of the items in a slot.
struct ItemPortion {
    int slot = -1;
    X_GUID item;
    int number = -1;

    void fields(Wire& wire) { wire(slot, item, number); }
};

// A number of items of one kind.
struct ItemAward {
    int tableId = -1;
    int number = 0;

    void fields(Wire& wire) { wire(tableId, number); }
};

struct CGAskItemListPacket final : PacketOf<CGAskItemListPacket, PacketId::CGAskItemList> {
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::ItemBag;

    void fields(Wire& wire) { wire.as<std::int32_t>(container); }
};

// Items entered a bag.
struct GCNewItemListPacket final : PacketOf<GCNewItemListPacket, PacketId::GCNewItemList> {
    struct Entry {
        ItemData item;
        std::int16_t slot = -1;

        void fields(Wire& wire) { wire(item, slot); }
    };

    X_GUID owner;
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::ItemBag;
    int containerSize = 0;
    BoundedList<Entry, kMaxItemEntries> entries;

    void fields(Wire& wire) { wire(owner, container, containerSize, entries); }
};

struct CGMoveItemPacket final : PacketOf<CGMoveItemPacket, PacketId::CGMoveItem> {
    ItemPlace first;
    X_GUID firstItem;
    ItemPlace second;
    X_GUID reserved;
    X_GUID secondItem;

    void fields(Wire& wire) { wire(first, firstItem, second, reserved, secondItem); }
};

// This message and the next both mean that the items in the two places changed places.
struct GCItemPosChangePacket final : PacketOf<GCItemPosChangePacket, PacketId::GCItemPosChange> {
    ItemPlace first;
    X_GUID firstItem;
    ItemPlace second;

    void fields(Wire& wire) { wire(first, firstItem, second); }
};

struct GCSwapItemPacket final : PacketOf<GCSwapItemPacket, PacketId::GCSwapItem> {
    ItemPlace first;
    X_GUID firstItem;
    ItemPlace second;
    X_GUID secondItem;

    void fields(Wire& wire) { wire(first, firstItem, second, secondItem); }
};

// An item changed. Only the values that are set travel, and only those that its class has.
struct GCItemInfoPacket final : PacketOf<GCItemInfoPacket, PacketId::GCItemInfo> {
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::ItemBag;
    X_GUID item;
    int tableId = -1;
    std::int16_t slot = -1;
    std::optional<std::uint8_t> bind;
    std::optional<X_GUID> owner;
    std::optional<std::uint8_t> equipped;
    std::optional<std::uint8_t> star;
    std::optional<std::uint8_t> count;

    void fields(Wire& wire);
};

struct CGDropItemPacket final : PacketOf<CGDropItemPacket, PacketId::CGDropItem> {
    ItemPlace place;
    X_GUID item;

    void fields(Wire& wire) { wire(place, item); }
};

// Items left a bag.
struct GCItemDeletePacket final : PacketOf<GCItemDeletePacket, PacketId::GCItemDelete> {
    struct Entry {
        std::int16_t slot = -1;
        X_GUID item;

        void fields(Wire& wire) { wire(slot, item); }
    };

    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::ItemBag;
    BoundedList<Entry, kMaxItemEntries> entries;

    void fields(Wire& wire) { wire(container, entries); }
};

struct CGUseItemPacket final : PacketOf<CGUseItemPacket, PacketId::CGUseItem> {
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::None;
    BoundedList<ItemPortion, kMaxItemEntries> entries;
    X_GUID targetHero;

    void fields(Wire& wire) { wire(container, entries, targetHero); }
};

// A notice of items received.
struct GCItemListNotifyPacket final : PacketOf<GCItemListNotifyPacket, PacketId::GCItemListNotify> {
    BoundedList<ItemAward, kMaxItemEntries> entries;

    void fields(Wire& wire) { wire(entries); }
};

struct CGSellItemPacket final : PacketOf<CGSellItemPacket, PacketId::CGSellItem> {
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_TYPE::None;
    BoundedList<ItemPortion, kMaxItemEntries> entries;

    void fields(Wire& wire) { wire(container, entries); }
};
