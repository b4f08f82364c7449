// What is saved of a player's escorts and robberies.
#pragma once

#include <vector>

#include "practice/world/Calendar.h"
#include "server/Common/GameDefine.h"

namespace practice {

class Archive;

// The player's envoy on the road.
struct Journey {
    int envoy = 0;  // 0 while there is none
    Seconds arrival = 0;
    bool waylaid = false;  // a rival has had a try at it
    int timesRobbed = 0;

    void fields(Archive& archive);
    bool operator==(const Journey&) const = default;
};

// A rival's escort that the player has robbed; remembered until it arrives.
struct Robbery {
    X_GUID victim;
    Seconds arrival = 0;

    void fields(Archive& archive);
    bool operator==(const Robbery&) const = default;
};

struct EscortStanding {
    int offeredEnvoy = 1;
    int escortsToday = 0;
    int robsToday = 0;
    TeamGuids team = {};
    Journey journey;
    std::vector<Robbery> robberies;
    // When the next rival sets out; 0 until the client has asked for the road, and so not saved.
    Seconds roadStaleAt = 0;

    void fields(Archive& archive);
    bool operator==(const EscortStanding&) const = default;
};

}  // namespace practice
