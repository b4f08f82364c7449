/*
 * Moves currencies, experience and items between a Goods value and the turn's player. pay() and
 * give() go through the amounts one by one with the small helpers, and leave items to the bag
 * functions. giftPack(), itemsIn() and rollDrops() build awards out of table rows, which callers
 * then pass to give() or giveAward().
 */
#include "practice/play/Goods.h"

#include <algorithm>

#include "practice/play/Items.h"

namespace practice {
namespace {

// A negative amount passes the check and takes 0; without the clamp, a price of -1 would add one.
void take(int& held, int amount, Text shortage) {
    require(held >= amount, shortage);
    held -= std::max(amount, 0);
}

// The sum is made in 64 bits, so it can't overflow before it is cut to the cap.
void add(int& held, int amount) {
    held = static_cast<int>(std::min(std::int64_t{held} + std::max(amount, 0), std::int64_t{kMostOfAnything}));
}

// One award can bring several levels. With 90 held, 30 gained and 100 needed, the player rises a
// level and keeps 20, which the next round compares with the new level's need. On the last level
// the surplus is dropped and the bar stays full.
void gainExp(Turn& turn, int exp) {
    Player& player = turn.player;
    add(player.exp, exp);
    while (true) {
        // A level that the table lacks would read as needing nothing, and lose what the player has.
        const int needed =
            require(turn.tables.row(TableId::HumanLevel, player.level), Text::RequestRefused).integer(HumanLevel::Exp);
        const Row next = turn.tables.row(TableId::HumanLevel, player.level + 1);
        if (!next) player.exp = std::min(player.exp, needed);
        if (!next || player.exp < needed) return;
        player.exp -= needed;
        ++player.level;
        // The bonus is read from the row of the level just reached, not of the one left behind.
        add(player.actionPoints.amount, next.integer(HumanLevel::ActionPoints));
        add(player.bearPoints, next.integer(HumanLevel::BearPoints));
    }
}

}  // namespace

void pay(Turn& turn, const Goods& price) {
    Player& player = turn.player;
    take(player.coins, price.coins, Text::NotEnoughCoins);
    take(player.gems, price.gems, Text::NotEnoughGems);
    take(player.wood, price.wood, Text::NotEnoughWood);
    take(player.bearPoints, price.bearPoints, Text::NotEnoughBearPoints);
    if (price.actionPoints > 0) {
        require(player.actionPoints.amount >= price.actionPoints, Text::NotEnoughActionPoints);
        player.actionPoints.spend(price.actionPoints, turn.now, kActionPointLimit);
    }
    for (const ItemAward& item : price.items) removeItems(player, item.tableId, item.number);
}

void give(Turn& turn, const Goods& award) {
    Player& player = turn.player;
    add(player.coins, award.coins);
    add(player.gems, award.gems);
    add(player.wood, award.wood);
    add(player.bearPoints, award.bearPoints);
    // An award may lift action points above kActionPointLimit; just the general cap applies here.
    add(player.actionPoints.amount, award.actionPoints);
    if (award.exp > 0) gainExp(turn, award.exp);
    for (const ItemAward& item : award.items) addItems(turn.tables, player, item.tableId, item.number);
}

void giveAward(Turn& turn, const Goods& award) {
    give(turn, award);
    // With items, the notice lists those alone, and currencies in the same award go unmentioned.
    if (award.items.empty()) return turn.tell(Text::AwardReceived);
    GCItemListNotifyPacket notice;
    notice.entries.assign(award.items);
    turn.send(notice);
}

Goods giftPack(const Tables& tables, int id) {
    const Row pack = tables.row(TableId::GiftPack, id);
    return {.coins = pack.integer(GiftPack::Coins),
            .gems = pack.integer(GiftPack::Gems),
            .wood = pack.integer(GiftPack::Wood),
            .actionPoints = pack.integer(GiftPack::ActionPoints),
            .bearPoints = pack.integer(GiftPack::BearPoints),
            .items = itemsIn(pack, GiftPack::Items, GiftPack::ItemCounts)};
}

std::vector<ItemAward> itemsIn(Row row, TableIndex kinds, TableIndex counts) {
    const std::vector<int> numbers = listIn(row, counts);
    std::vector<ItemAward> items;
    for (const int kind : listIn(row, kinds)) {
        // The number of items so far is also the index of the current kind. Two kinds with the
        // single count 5 give 5 of the first and 1 of the second.
        items.push_back({kind, items.size() < numbers.size() ? numbers[items.size()] : 1});
    }
    return items;
}

std::vector<ItemAward> rollDrops(Turn& turn, int monsterGroup) {
    const int box = turn.tables.row(TableId::Monster, monsterGroup).integer(Monster::DropBox);
    std::vector<ItemAward> drops;
    for (const auto& [kind, chance] :
         itemsIn(turn.tables.row(TableId::DropBox, box), DropBox::Items, DropBox::Chances)) {
        // The chance travels in the pair's count field. Each kind is rolled separately, so a win
        // can drop several kinds or none, one piece of each.
        if (turn.dice.chance(chance)) drops.push_back({kind, 1});
    }
    return drops;
}

}  // namespace practice
