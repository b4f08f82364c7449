// Computes a fight. In each round everyone acts once, the fastest first: with a skill when one is ready, otherwise
// with a normal attack. Attackers who have not won when the rounds run out have lost.
#pragma once

#include "practice/fight/Fighter.h"
#include "practice/world/Dice.h"
#include "server/Common/Packets/Fight/FightPackets.h"

namespace practice {

struct FightOutcome {
    GCFightInfoPacket message;
    bool won = false;
    int stars = 0;  // five less the attackers who fell; at least one for a win
};

FightOutcome fight(const Tables& tables, Dice& dice, const Team& attackers, const Team& defenders);

}  // namespace practice
