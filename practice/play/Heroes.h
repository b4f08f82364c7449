// How heroes are made, grow and are described to the client.
#pragma once

#include "practice/fight/Fighter.h"
#include "practice/world/Turn.h"
#include "server/Common/Packets/Hero/HeroPackets.h"

namespace practice {

// As its row of HeroAttr.tab starts it.
Hero newHero(const Tables& tables, X_GUID guid, int kind);
int bearPointLimit(const Tables& tables, const Hero& hero);
// The highest level that the player's heroes can reach for now.
int heroLevelLimit(const Tables& tables, const Player& owner);
void gainHeroExp(Turn& turn, Hero& hero, int exp);

// Up to `count` different kinds, each as likely as its recruit weight.
std::vector<int> drawHeroKinds(const Tables& tables, Dice& dice, std::size_t count, int except = -1);

// The player's team for a fight; refuses the turn when it is empty.
Team ownTeam(const Turn& turn);

HeroAttrData recordOf(const Tables& tables, const Player& owner, const Hero& hero);
// Tells the client the values of one of the player's heroes, and what has changed about it.
void reportHero(Turn& turn, const Hero& hero, const Hero& before);
// A list of the owner's heroes, for now without entries.
GCNewHeroListPacket emptyHeroList(const Player& owner, EM_HERO_CONTAINER_TYPE container, std::size_t size);

}  // namespace practice
