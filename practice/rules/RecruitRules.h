// The three recruit offers, and refreshing them.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class RecruitRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onCreate(Turn& turn) const override;
    void onTime(Turn& turn) const override;
    void describe(Turn& turn) const override;
    void report(Turn& turn, const Player& before) const override;
};

// The offers as a hero container.
void sendOffers(Turn& turn);

}  // namespace practice
