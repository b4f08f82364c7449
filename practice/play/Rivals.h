// Made-up players to fight against. The same number and level always give the same one, so none needs saving.
#pragma once

#include "practice/world/Turn.h"

namespace practice {

// Numbers count from 0; the arena takes the first thousand.
Player makeRival(const Tables& tables, int number, int level);
// Negative for an identity that is not a rival's.
int rivalNumber(X_GUID guid);

// Opens the client's screen of another player's heroes.
void showHeroesOf(Turn& turn, const Player& other);

}  // namespace practice
