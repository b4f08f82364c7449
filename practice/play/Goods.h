// Charging and awarding. Both refuse the turn when they can't be done in full.
#pragma once

#include <vector>

#include "practice/world/Turn.h"
#include "server/Common/Packets/Item/ItemPackets.h"

namespace practice {

struct Goods {
    int coins = 0;
    int gems = 0;
    int wood = 0;
    int actionPoints = 0;
    int bearPoints = 0;
    int exp = 0;  // can only be given
    std::vector<ItemAward> items = {};
};

// Amounts below 1, such as a table's -1, count as nothing. Spare equipment is taken before any that is worn.
void pay(Turn& turn, const Goods& price);
void give(Turn& turn, const Goods& award);
// Also says so in a tip, which names the items.
void giveAward(Turn& turn, const Goods& award);

// A row of GiftPack.tab.
Goods giftPack(const Tables& tables, int id);
// From a cell that lists kinds and one that lists their counts.
std::vector<ItemAward> itemsIn(Row row, TableIndex kinds, TableIndex counts);
// What a row of Monster.tab leaves behind this time.
std::vector<ItemAward> rollDrops(Turn& turn, int monsterGroup);

}  // namespace practice
