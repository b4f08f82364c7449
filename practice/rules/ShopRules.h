// What is had at a fixed price: the two shops' goods, recipes, exchanges and gift codes.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class ShopRules final : public Rules {
public:
    void listen(Requests& requests) const override;
};

}  // namespace practice
