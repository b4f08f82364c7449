// What is saved of a player's grove and raids. The wood itself is one of the player's currencies.
#pragma once

#include "practice/world/Calendar.h"
#include "server/Common/GameDefine.h"

namespace practice {

class Archive;

struct Grove {
    int level = 1;
    Seconds upgradeEnds = 0;  // 0 while there is no upgrade
    Seconds lastHarvest = 0;

    // The guardian's identity changes with the level, so only its place is kept.
    TeamGuids defenders = {};
    int guardianPlace = 1;
    Seconds lastRaided = 0;
    Seconds protectedUntil = 0;

    int target = -1;       // a rival's number
    int revengeMail = -1;  // the raid report whose sender was last shown
    int raidsToday = 0;
    Seconds restedAt = 0;

    void fields(Archive& archive);
    bool operator==(const Grove&) const = default;
};

}  // namespace practice
