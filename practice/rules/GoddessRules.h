// The goddess, who answers every call and may stand in the team as a guest until the day ends.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class GoddessRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onNewDay(Turn& turn) const override;
    void describe(Turn& turn) const override;
};

}  // namespace practice
