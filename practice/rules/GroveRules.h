// The grove: it grows the player's wood up to its capacity, and is guarded against the raids of made-up rivals, whose
// own groves the player raids in turn.
#pragma once

#include "practice/world/Rules.h"

namespace practice {

class GroveRules final : public Rules {
public:
    void listen(Requests& requests) const override;
    void onCreate(Turn& turn) const override;
    void onNewDay(Turn& turn) const override;
    void onTime(Turn& turn) const override;
};

// It turns a client that is looking at a raid's target back to its own grove.
void sendGrove(Turn& turn);

}  // namespace practice
