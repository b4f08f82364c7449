// The arena: each player climbs a ladder of made-up rivals, and is paid by rank from time to time.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class ArenaRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onNewDay(Turn& turn) const override;
    void onTime(Turn& turn) const override;
};

}  // namespace practice
