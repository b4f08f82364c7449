// The mail box.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

// Hooks letters into requests, player creation and reporting, so changed mail reaches the client
// again.
class MailRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onCreate(Turn& turn) const override;
    void report(Turn& turn, const Player& before) const override;
};

}  // namespace practice
