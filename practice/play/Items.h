// What the four item tables say about a kind of item, and how items enter and leave the bags.
#pragma once

#include "practice/state/Player.h"
#include "practice/world/Tables.h"
#include "server/Common/ItemData.h"

namespace practice {

struct ItemFacts {
    Row row;
    Row rules;
    int stackLimit = 1;
    int salePrice = 0;

    bool allows(ItemRuler rule) const { return rules.integer(rule) > 0; }
};

ItemFacts factsOf(const Tables& tables, int kind);
// Only common items have a type.
bool isOfType(int kind, ItemType type);
bool isWearable(Row equip);
bool wearsKind(const Player& owner, const Hero& hero, int kind);
// Of the equipment that the hero wears.
int loadOn(const Tables& tables, const Player& owner, const Hero& hero);

// These refuse the turn when the bag is full, or holds too few.
void addItems(const Tables& tables, Player& player, int kind, int count);
void removeItems(Player& player, int kind, int count);
// Takes it off its wearer when the last of it goes.
void removeFromStack(Player& player, X_GUID item, int count);

}  // namespace practice
