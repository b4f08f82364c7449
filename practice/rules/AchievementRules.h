// Achievements, whose progress is read off the player's state and deeds.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class AchievementRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
