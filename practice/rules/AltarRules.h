// The altars. Offerings fill one up, and a full one gives the three gifts that it has shown all along.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class AltarRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void describe(Turn& turn) const override;
};

}  // namespace practice
