// The order of the levels, and what fighting one costs and brings.
#pragma once

#include <vector>

#include "practice/world/Turn.h"

namespace practice {

// Of every chapter but the activities'.
std::vector<int> campaignStages(const Tables& tables);
bool isStageOpen(const Tables& tables, const Player& player, int stage);
// The first level that is not won, or the last of all.
Row furthestStage(const Tables& tables, const Player& player);

// Charges the action points, fights, and sends the prizes and the report; a win is recorded and rewarded.
// Whether the level may be fought at all is for the caller to check. True for a win.
bool fightStage(Turn& turn, Row stage);

}  // namespace practice
