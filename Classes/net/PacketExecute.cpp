/*
 * Finds the handler for a message by trying a list of handler classes fixed at compile time, and
 * runs it on the spot. Each candidate compares the packet id with that of its parameter type, and
 * the first match ends the search. Exceptions from a handler are logged here, so the tick that is
 * reading frames can go on to the next one.
 */
#include "net/PacketExecute.h"

#include <exception>

#include "engine/base/Log.h"
#include "net/handlers/ActivityHandlers.h"
#include "net/handlers/FightHandlers.h"
#include "net/handlers/HeroHandlers.h"
#include "net/handlers/HumanHandlers.h"
#include "net/handlers/ItemHandlers.h"
#include "net/handlers/LoginHandlers.h"
#include "net/handlers/ProgressHandlers.h"
#include "net/handlers/SocialHandlers.h"
#include "net/handlers/SystemHandlers.h"
#include "server/Common/Packets/AllPackets.h"

namespace {

template <class PacketType>
bool offer(const Packet& packet, void (*execute)(const PacketType&)) {
    // The id check is what makes the cast below valid: the object must really be of the type that
    // carries this id.
    if (packet.GetPacketID() != PacketType::kId) return false;
    execute(static_cast<const PacketType&>(packet));
    return true;
}

// Each handler's parameter tells which message it is for.
template <class... Handlers>
bool dispatch(const Packet& packet) {
    // The fold stops at the first true, so if two handlers took the same message, only the earlier
    // in the list would run.
    return (offer(packet, &Handlers::Execute) || ...);
}

}  // namespace

bool PacketExecute::ExecutePacket(const Packet& packet) {
    try {
        return dispatch<GCRetRolelistPacketHandler, GCRetUserDataReadyPacketHandler, GCRetEnterScenePacketHandler,
                        GCTimePacketHandler, GCGameResultPacketHandler, GCRetChargePacketHandler,
                        GCRetHumanDetailAttrPacketHandler, GCNewHeroListPacketHandler, GCHeroDetailAttrPacketHandler,
                        GCHeroDeletePacketHandler, GCHeroPosChangePacketHandler, CGDrawHeroPacketHandler,
                        GCNewItemListPacketHandler, GCItemInfoPacketHandler, GCItemDeletePacketHandler,
                        GCItemPosChangePacketHandler, GCSwapItemPacketHandler, GCItemListNotifyPacketHandler,
                        GCFightInfoPacketHandler, GCRetCopySceneListPacketHandler, GCUpdateCopyScenePacketHandler,
                        GCChatPacketHandler, GCMailNotifyPacketHandler, GCMailOpenPacketHandler,
                        GCArenaAskEnterRetPacketHandler, GCArenaChallengePrizePacketHandler,
                        GCRetAchievementPacketHandler, GCMissionListPacketHandler, GCAcceptMissionPacketHandler,
                        GCUpdateMissionPacketHandler, GCHuoDongListPacketHandler, GCHuoDongStateChangePacketHandler,
                        GCWoodRetEnterPacketHandler, GCWoodRetRobObjPacketHandler, GCWoodRobPrizePacketHandler,
                        GCStairRetEnterPacketHandler, GCStairMonsterGroupPacketHandler, GCStairPlusPacketHandler,
                        GCStairPrizePacketHandler, GCRetQuJingDataPacketHandler, GCOpenQuJingUIPacketHandler,
                        GCQuJingHuSongBroadPacketHandler, GCQuJingPrizePacketHandler>(packet);
    } catch (const std::exception& error) {
        // Whatever the handler had changed before it threw stays changed. Exceptions of types
        // other than these two pass on to the caller.
        engine::logError("The handler of message ", packet.GetPacketID(), " failed: ", error.what());
    } catch (int) {
        engine::logError("The handler of message ", packet.GetPacketID(), " failed an assertion");
    }
    return false;
}
