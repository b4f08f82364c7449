// What is saved of a player's blood battle.
#pragma once

#include <array>
#include <set>

namespace practice {

class Archive;

// The climb under way, or the last one.
struct Climb {
    enum class Offer { None, Due, Sent };

    bool running = false;
    int floor = 0;  // the one to fight next
    int score = 0;
    int points = 0;                   // the score that has not been spent on buffers
    std::array<int, 3> buffers = {};  // percent, by row of StairPlus.tab
    Offer offer = Offer::None;        // of a buffer
    std::set<int> scouted = {};       // the floor's groups that the player has looked at

    void fields(Archive& archive);
    bool operator==(const Climb&) const = default;
};

struct BloodStanding {
    int climbsToday = 0;
    int bestFloor = 0;
    int bestScore = 0;
    Climb climb;

    void fields(Archive& archive);
    bool operator==(const BloodStanding&) const = default;
};

}  // namespace practice
