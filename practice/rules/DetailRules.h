// The player's own values: money, level, action points and the tutorial's progress.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class DetailRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onCreate(Turn& turn) const override;
    void onLogin(Turn& turn) const override;
    void onNewDay(Turn& turn) const override;
    void onTime(Turn& turn) const override;
    void describe(Turn& turn) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
