/*
 * Gathers what the rules send, broadcast and plan as visits; World passes it on after the step has
 * run and a changed player is saved, and a refused turn's share is discarded.
 */
#include "practice/world/Turn.h"

#include "practice/world/World.h"
#include "server/Common/Frame.h"

namespace practice {

Turn::Turn(World& world, Player& whose)
    : player(whose), tables(world.tables()), dice(world.dice()), now(world.now()), mWorld(world) {}

void Turn::send(const Packet& packet) {
    appendFrame(mFrames, packet);
}

void Turn::tell(Text result, int parameter) {
    send(gameResult(result, parameter));
}

void Turn::broadcast(const Packet& packet) {
    appendFrame(mBroadcast, packet);
}

GCRetHumanDetailAttrPacket& Turn::detail() {
    // The first call names the player; later ones return the same message to add to.
    if (!mDetail) mDetail.emplace().player = player.guid();
    return *mDetail;
}

void Turn::describeAll() {
    mWorld.tellRules(&Rules::describe, *this);
}

const Player* Turn::findPlayer(X_GUID guid) const {
    return mWorld.findPlayer(guid);
}

void Turn::visit(X_GUID other, Step step) {
    mVisits.emplace_back(other, std::move(step));
}

}  // namespace practice
