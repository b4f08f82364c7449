// The hero list and the team: evolving, bear points and who fights.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class HeroRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onCreate(Turn& turn) const override;
    void describe(Turn& turn) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
