// What is saved of a player's meals, trials, altars and goddess.
#pragma once

#include <array>
#include <map>

#include "server/Common/GameDefine.h"
#include "server/Common/X_GUID.h"

namespace practice {

class Archive;

struct Activity {
    ActivityState state = ActivityState::NotStarted;
    int usesToday = 0;

    void fields(Archive& archive);
    bool operator==(const Activity&) const = default;
};

struct Altar {
    int damage = 0;
    std::array<int, 3> awards = {-1, -1, -1};

    void fields(Archive& archive);
    bool operator==(const Altar&) const = default;
};

struct Activities {
    std::map<int, Activity> listed;
    std::map<int, Altar> altars;  // those that were ever chosen
    int chosenAltar = -1;
    X_GUID goddess;  // one of the guests
    int goddessCalls = 0;

    void fields(Archive& archive);
    bool operator==(const Activities&) const = default;
};

}  // namespace practice
