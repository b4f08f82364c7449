// Tasks, each to win a level so many times; handing one in opens those that follow it.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class TaskRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
