/*
 * Looks up what the tables say about a kind of item and keeps the player's stacks in order. Adding
 * tops up existing stacks before it opens new ones in free slots, and removing picks the stack
 * that the player would miss least. Stacks shrink through removeFromStack(), which also drops
 * emptied ones and clears them from heroes, so that no hero wears an item that is gone.
 */
#include "practice/play/Items.h"

#include <algorithm>
#include <bitset>

#include "practice/world/Turn.h"
#include "server/Common/ItemData.h"

namespace practice {
namespace {

constexpr int kLowestWearableGrade = -1;

int freeSlot(const Player& player, EM_ITEM_CONTAINER_TYPE bag) {
    std::bitset<kMaxItemEntries> taken;
    for (const Item& item : player.items) {
        // Slots are numbered separately in each bag, so items of other bags don't count. A slot
        // beyond the bitset makes set() throw.
        if (item.bag() == bag) taken.set(static_cast<std::size_t>(item.slot));
    }
    // Guarantees that the search below finds a gap. With slots 0, 1 and 3 taken it gives 2.
    require(!taken.all(), Text::BagFull);
    std::size_t slot = 0;
    while (taken[slot]) ++slot;
    return static_cast<int>(slot);
}

// The spare before the worn, and the unbound before the bound.
const Item* leastMissed(const Player& player, int kind) {
    const auto attachment = [&](const Item* item) {
        // Pairs compare by their first part, so a bound spare still goes before an unbound piece
        // that is worn.
        return std::pair(player.wearerOf(item->guid) != nullptr, !item->boundTo.isNone());
    };
    const Item* best = nullptr;
    for (const Item& item : player.items) {
        if (item.kind == kind && (!best || attachment(&item) < attachment(best))) best = &item;
    }
    return best;
}

}  // namespace

ItemFacts factsOf(const Tables& tables, int kind) {
    const auto facts = [&](Row row, TableIndex rule, int stackLimit, int salePrice) {
        const Row rules = row ? tables.row(TableId::ItemRuler, row.integer(rule)) : Row();
        // The lower bound of 1 matters to addItems(): with a limit of 0 its new stacks would stay
        // empty and fill the bag.
        return ItemFacts{row, rules, std::clamp(stackLimit, 1, kLargestStack), salePrice};
    };
    switch (itemClassOf(kind)) {
        case ItemClass::Equip: {
            const Row row = tables.row(TableId::Equip, kind);
            return facts(row, Equip::Rule, 1, row.integer(Equip::SalePrice));
        }
        case ItemClass::Gem: {
            const Row row = tables.row(TableId::Gem, kind);
            return facts(row, Gem::Rule, row.integer(Gem::MaxCount), row.integer(Gem::SalePrice));
        }
        case ItemClass::Common: {
            const Row row = tables.row(TableId::CommonItem, kind);
            return facts(row, CommonItem::Rule, row.integer(CommonItem::MaxCount), row.integer(CommonItem::SalePrice));
        }
        case ItemClass::Task: {
            const Row row = tables.row(TableId::QuestItem, kind);
            // Quest items have no sale price.
            return facts(row, QuestItem::Rule, row.integer(QuestItem::MaxCount), 0);
        }
    }
    return {};
}

bool isOfType(int kind, ItemType type) {
    return itemClassOf(kind) == ItemClass::Common && itemTypeOf(kind) == type;
}

bool isWearable(Row equip) {
    return equip && equip.integer(Equip::Level) >= kLowestWearableGrade;
}

bool wearsKind(const Player& owner, const Hero& hero, int kind) {
    return std::ranges::any_of(hero.equipment, [&](X_GUID worn) {
        const Item* item = owner.findItem(worn);
        return item && item->kind == kind;
    });
}

int loadOn(const Tables& tables, const Player& owner, const Hero& hero) {
    int load = 0;
    for (const X_GUID worn : hero.equipment) {
        if (const Item* item = owner.findItem(worn))
            load += tables.row(TableId::Equip, item->kind).integer(Equip::BearPoint);
    }
    return load;
}

void addItems(const Tables& tables, Player& player, int kind, int count) {
    const ItemFacts facts = factsOf(tables, kind);
    require(facts.row, Text::NoSuchItem);
    const auto fill = [&](Item& stack) {
        // The lower bound of 0 covers a stack that is already over its limit, which would
        // otherwise lose items to the count.
        const int moved = std::max(std::min(count, facts.stackLimit - stack.count), 0);
        stack.count += moved;
        count -= moved;
    };
    for (Item& item : player.items) {
        if (item.kind == kind) fill(item);
    }
    // With a limit of 20, a stack of 15 and 30 to add, the old stack takes 5 and new ones take 20
    // and 5. A count below 1 adds nothing.
    while (count > 0) {
        Item item{.guid = player.newGuid(), .kind = kind, .count = 0};
        item.slot = freeSlot(player, item.bag());
        fill(item);
        player.items.push_back(item);
    }
}

void removeItems(Player& player, int kind, int count) {
    while (count > 0) {
        const Item* item = require(leastMissed(player, kind), Text::NotEnoughItems);
        // Kept in a variable because the next call may erase the stack that `item` points to.
        // Removing 7 from stacks of 5 and 4 takes 5, then 2.
        const int taken = std::min(count, item->count);
        removeFromStack(player, item->guid, taken);
        count -= taken;
    }
}

void removeFromStack(Player& player, X_GUID item, int count) {
    Item* stack = require(player.findItem(item), Text::NoSuchItem);
    // Unlike removeItems(), a count of 0 or less is refused here.
    require(count > 0 && count <= stack->count, Text::NotEnoughItems);
    stack->count -= count;
    if (stack->count > 0) return;
    std::erase_if(player.items, [item](const Item& each) { return each.guid == item; });
    // The slot is blanked and not erased, so the hero's other equipment keeps its places.
    for (Hero& hero : player.heroes) std::ranges::replace(hero.equipment, item, kNoGuid);
}

}  // namespace practice
