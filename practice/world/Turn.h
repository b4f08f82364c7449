// One step in a player's game, such as a request or the passing of time, with all that rules need for it.
// It is all or nothing: what it sends leaves once its changes are saved, and a refusal undoes both.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "practice/state/Player.h"
#include "practice/world/Dice.h"
#include "practice/world/Tables.h"
#include "server/Common/Packets/Human/HumanPackets.h"

namespace practice {

class World;

struct Refusal {
    Text reason;
};

// Ends the turn and shows the player the reason.
[[noreturn]] inline void refuse(Text reason) {
    throw Refusal{reason};
}

// Gives the value back, so a lookup can be checked where it is made.
template <class Value>
Value require(Value value, Text reason) {
    if (!value) refuse(reason);
    return value;
}

class Turn {
public:
    using Step = std::function<void(Turn&)>;

    Player& player;
    const Tables& tables;
    Dice& dice;
    const Seconds now;

    // Arrives after the news of what the turn has changed.
    void send(const Packet& packet);
    void tell(Text result, int parameter = 0);
    // Should the request be refused, the step follows the reason in a turn of its own. It is for a screen that waits
    // for its answer, which the reason alone would leave waiting.
    void ifRefused(Step step) { mAfterRefusal = std::move(step); }
    // To everyone who is playing.
    void broadcast(const Packet& packet);
    // Values that are set here go out together, in the turn's one player-detail message.
    GCRetHumanDetailAttrPacket& detail();
    // Has every area set its values there.
    void describeAll();

    const Player* findPlayer(X_GUID guid) const;
    // Gives another player, playing or not, a turn once this one has succeeded.
    void visit(X_GUID other, Step step);

private:
    friend class World;
    Turn(World& world, Player& whose);

    const World& mWorld;
    Bytes mFrames;
    Bytes mBroadcast;
    std::optional<GCRetHumanDetailAttrPacket> mDetail;
    std::vector<std::pair<X_GUID, Step>> mVisits;
    Step mAfterRefusal;
};

}  // namespace practice
