// The chapters and their levels.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class LevelRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onNewDay(Turn& turn) const override;
    void describe(Turn& turn) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
