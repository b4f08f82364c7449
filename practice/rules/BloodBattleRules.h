// The blood battle: a climb goes up floor by floor until a fight is lost, and the points scored on the way buy buffers.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class BloodBattleRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onLogin(Turn& turn) const override;
    void onNewDay(Turn& turn) const override;
};

}  // namespace practice
