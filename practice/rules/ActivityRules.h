// The day's list of activities and their hours; the meals, the tower and the den; and the sale of bear points.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class ActivityRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onNewDay(Turn& turn) const override;
    void onTime(Turn& turn) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
