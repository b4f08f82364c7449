// Chat between those who are playing.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class ChatRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onLogin(Turn& turn) const override;
};

}  // namespace practice
