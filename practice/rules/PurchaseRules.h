// Orders for gems, which the store is paid for and the purchase endpoint credits.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class PurchaseRules final : public Rules {
public:
    void listen(Requests& requests) const override;
};

void creditOrder(Turn& turn, int bill);

}  // namespace practice
