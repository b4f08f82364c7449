// The two bags: listing, using, wearing and selling items.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class BagRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
