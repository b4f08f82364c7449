// Raising a skill: with books and luck at first, then with materials and wood at the master school.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class SkillRules final : public Rules {
public:
    void listen(Requests& requests) const override;
};

}  // namespace practice
