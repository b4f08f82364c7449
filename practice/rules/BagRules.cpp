/*
 * Handles requests to list, use and sell items, and tells the client how the bags changed during a
 * turn. One use request has three meanings, told apart by its target and container: opening tools,
 * dressing a hero or feeding one experience cards. The handlers only change the player; the report
 * then compares the items with those from before the turn and sends removals, additions and
 * changes. Whether an item is worn is not stored in the item but looked up among the heroes, so
 * the owner is needed to describe one.
 */
#include "practice/rules/BagRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "practice/play/Items.h"

namespace practice {
namespace {

using Bag = EM_ITEM_CONTAINER_TYPE;

ItemData recordOf(const Player& owner, const Item& item) {
    return {.tableId = item.kind,
            .bind = !item.boundTo.isNone(),
            .guid = item.guid,
            .owner = item.boundTo,
            .equipped = item.bag() == Bag::EquipBag && owner.wearerOf(item.guid),
            .count = static_cast<std::uint8_t>(item.count)};
}

// The bag's items, without those that the client has already.
GCNewItemListPacket listOf(const Player& player, Bag bag, const Player& known) {
    GCNewItemListPacket list;
    list.owner = player.guid();
    list.container = bag;
    list.containerSize = kMaxItemEntries;
    for (const Item& item : player.items) {
        // The report passes the player from before the turn as known, leaving only new items;
        // sendBag passes an empty player, so the whole bag is listed.
        if (item.bag() != bag || known.findItem(item.guid)) continue;
        list.entries.push_back({recordOf(player, item), static_cast<std::int16_t>(item.slot)});
    }
    return list;
}

void reportRemoved(Turn& turn, Bag bag, const Player& before) {
    GCItemDeletePacket removed;
    removed.container = bag;
    for (const Item& item : before.items) {
        if (item.bag() != bag || turn.player.findItem(item.guid)) continue;
        removed.entries.push_back({static_cast<std::int16_t>(item.slot), item.guid});
    }
    if (!removed.entries.empty()) turn.send(removed);
}

void reportChanged(Turn& turn, const Item& item, const Player& before) {
    const Item* earlier = before.findItem(item.guid);
    // An item that is new in this turn has already gone out in the list of additions.
    if (!earlier) return;
    const ItemData record = recordOf(turn.player, item);
    // Taking an item off changes the hero but not the item, so equal items are not enough: the
    // worn state before and after has to be compared too.
    if (*earlier == item && recordOf(before, *earlier).equipped == record.equipped) return;

    GCItemInfoPacket info;
    info.container = item.bag();
    info.item = item.guid;
    info.tableId = item.kind;
    info.slot = static_cast<std::int16_t>(item.slot);
    // The two kinds of bag fill different fields: equipment has a binding and a worn state, other
    // items a count.
    if (item.bag() == Bag::EquipBag) {
        info.bind = record.bind;
        info.owner = record.owner;
        info.equipped = record.equipped;
    } else {
        info.count = record.count;
    }
    turn.send(info);
}

void sendBag(Turn& turn, const CGAskItemListPacket& request) {
    require(request.container == Bag::ItemBag || request.container == Bag::EquipBag, Text::RequestRefused);
    turn.send(listOf(turn.player, request.container, Player()));
}

void putOn(Turn& turn, Hero& hero, X_GUID& place, X_GUID guid) {
    Item* item = require(turn.player.findItem(guid), Text::NoSuchItem);
    const ItemFacts facts = factsOf(turn.tables, item->kind);
    require(item->bag() == Bag::EquipBag && isWearable(facts.row), Text::ItemNotUsable);
    // The hero's old equipment was cleared before, so it does not stand in the way here. An item
    // listed twice is refused, since its first entry has already put it on. An item bound to
    // another hero is refused even when nobody wears it.
    require(!turn.player.wearerOf(guid) && (item->boundTo.isNone() || item->boundTo == hero.guid), Text::ItemInUse);
    require(!facts.allows(ItemRuler::OnePerHero) || !wearsKind(turn.player, hero, item->kind), Text::ItemNotUsable);
    // The binding is kept when the item is taken off later.
    if (facts.allows(ItemRuler::BindsWhenWorn)) item->boundTo = hero.guid;
    place = guid;
}

// The request lists all that the hero is to wear.
void wear(Turn& turn, Hero& hero, const CGUseItemPacket& request) {
    // Keeps the index into the hero's equipment below within bounds.
    require(request.entries.size() <= hero.equipment.size(), Text::EquipSlotsFull);
    // Whatever the request leaves out comes off, so an empty list undresses the hero.
    hero.equipment = {};
    for (std::size_t index = 0; index < request.entries.size(); ++index) {
        putOn(turn, hero, hero.equipment[index], request.entries[index].item);
    }
    // The load is tested once everything is on, so the order of the entries does not matter.
    require(loadOn(turn.tables, turn.player, hero) <= hero.bearPoints, Text::LoadTooHeavy);
}

// Takes each portion from the stack that it names.
std::vector<ItemAward> useUp(Player& player, const CGUseItemPacket& request, ItemType type) {
    std::vector<ItemAward> used;
    for (const ItemPortion& entry : request.entries) {
        // The kind is copied out before the removal, after which the item may be gone. Looking it
        // up for each entry also means that a stack named twice is judged by what is left of it.
        const int kind = require(player.findItem(entry.item), Text::NoSuchItem)->kind;
        require(isOfType(kind, type) && entry.number > 0, Text::ItemNotUsable);
        removeFromStack(player, entry.item, entry.number);
        used.push_back({kind, entry.number});
    }
    require(!used.empty(), Text::NoSuchItem);
    return used;
}

void feed(Turn& turn, Hero& hero, const CGUseItemPacket& request) {
    require(hero.level < heroLevelLimit(turn.tables, turn.player), Text::HeroAtTopLevel);
    const std::vector<ItemAward> cards = useUp(turn.player, request, ItemType::ExperienceCard);
    // Summed in 64 bits and then capped so that the hero's total still fits an int. Three cards of
    // 800,000,000 make 2,400,000,000; a hero with 1,000 gains 2,147,482,647 of it.
    std::int64_t exp = 0;
    for (const ItemAward& card : cards) {
        exp += std::int64_t{card.number} * factsOf(turn.tables, card.tableId).row.integer(CommonItem::Exp);
    }
    gainHeroExp(turn, hero, static_cast<int>(std::min<std::int64_t>(exp, INT32_MAX - hero.exp)));
}

void openTools(Turn& turn, const CGUseItemPacket& request) {
    for (const ItemAward& tool : useUp(turn.player, request, ItemType::Tool)) {
        const ItemFacts facts = factsOf(turn.tables, tool.tableId);
        const int pack = facts.row.integer(CommonItem::GiftPack);
        require(facts.allows(ItemRuler::CanUse) && turn.tables.row(TableId::GiftPack, pack), Text::ItemNotUsable);
        const Goods contents = giftPack(turn.tables, pack);
        // The contents are given once per tool used, but the message below comes once per entry.
        for (int copy = 0; copy < tool.number; ++copy) give(turn, contents);
        // The gift panel has no line for bear points.
        turn.tell(contents.bearPoints > 0 ? Text::LoadPointsGained : Text::GiftOpened, pack);
    }
}

void use(Turn& turn, const CGUseItemPacket& request) {
    // Without a target hero the request can only mean tools. With one, the equipment bag means
    // dressing and the other case feeding.
    if (request.targetHero.isNone()) return openTools(turn, request);
    Hero* hero = require(turn.player.findHero(request.targetHero), Text::NoSuchHero);
    if (request.container == Bag::EquipBag) return wear(turn, *hero, request);
    feed(turn, *hero, request);
}

void sell(Turn& turn, const CGSellItemPacket& request) {
    require(!request.entries.empty(), Text::ItemNotSellable);
    for (const ItemPortion& entry : request.entries) {
        // The facts are fetched before the removal, while the item can still be found, as the
        // price is needed after it.
        const ItemFacts facts = factsOf(turn.tables, require(turn.player.findItem(entry.item), Text::NoSuchItem)->kind);
        require(facts.allows(ItemRuler::CanSell), Text::ItemNotSellable);
        require(!turn.player.wearerOf(entry.item), Text::ItemInUse);
        removeFromStack(turn.player, entry.item, entry.number);
        give(turn, {.coins = facts.salePrice * entry.number});
    }
    turn.tell(Text::ItemSold);
}

}  // namespace

void BagRules::listen(Requests& requests) const {
    requests.on(sendBag);
    requests.on(use);
    requests.on(sell);
}

// Removals come first, since a new item may have taken a slot that they free.
void BagRules::report(Turn& turn, const Player& before) const {
    // The heroes are compared as well, because putting on an item that is already bound changes
    // only the hero.
    if (turn.player.items == before.items && turn.player.heroes == before.heroes) return;
    for (const Bag bag : {Bag::ItemBag, Bag::EquipBag}) {
        reportRemoved(turn, bag, before);
        const GCNewItemListPacket added = listOf(turn.player, bag, before);
        if (!added.entries.empty()) turn.send(added);
    }
    for (const Item& item : turn.player.items) reportChanged(turn, item, before);
}

}  // namespace practice
