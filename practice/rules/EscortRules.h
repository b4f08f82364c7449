// The escort: the player's envoy travels a road that is shared with made-up rivals, who may be robbed, and one of whom
// tries the same halfway along.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class EscortRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onLogin(Turn& turn) const override;
    void onNewDay(Turn& turn) const override;
    void onTime(Turn& turn) const override;
};

}  // namespace practice
