/*
 * Holds a table with one slot per packet id, filled once in the constructor with a factory for
 * each message the client takes in. An empty slot is what makes an id unknown, so this table
 * decides which frames FrameReader accepts and how long they may be. A message travels from
 * CreatePacket through decoding and its handler back to RemovePacket, which returns it to the pool
 * of its own id. The body limits in the aliases below also determine how large the receive ring
 * may have to grow.
 */
#include "net/PacketClientFactoryManager.h"

#include <algorithm>

#include "server/Common/Packets/AllPackets.h"

namespace {

// The limits are the server's, which counts padding too: some are a little above the longest body there can be.
using GCTimePacketFactory = PacketFactoryOf<GCTimePacket, 4>;
using GCRetRolelistPacketFactory = PacketFactoryOf<GCRetRolelistPacket, 8>;
using GCRetUserDataReadyPacketFactory = PacketFactoryOf<GCRetUserDataReadyPacket, 0>;
using GCRetEnterScenePacketFactory = PacketFactoryOf<GCRetEnterScenePacket, 24>;
using GCGameResultPacketFactory = PacketFactoryOf<GCGameResultPacket, 8>;
using GCRetHumanDetailAttrPacketFactory = PacketFactoryOf<GCRetHumanDetailAttrPacket, 220>;
using GCHeroDeletePacketFactory = PacketFactoryOf<GCHeroDeletePacket, 292>;
using GCHeroDetailAttrPacketFactory = PacketFactoryOf<GCHeroDetailAttrPacket, 160>;
using GCHeroPosChangePacketFactory = PacketFactoryOf<GCHeroPosChangePacket, 40>;
using GCNewHeroListPacketFactory = PacketFactoryOf<GCNewHeroListPacket, 19'220>;
using GCItemDeletePacketFactory = PacketFactoryOf<GCItemDeletePacket, 5'128>;
using GCItemInfoPacketFactory = PacketFactoryOf<GCItemInfoPacket, 52>;
using GCItemPosChangePacketFactory = PacketFactoryOf<GCItemPosChangePacket, 16>;
using GCNewItemListPacketFactory = PacketFactoryOf<GCNewItemListPacket, 17'428>;
using GCSwapItemPacketFactory = PacketFactoryOf<GCSwapItemPacket, 24>;
using GCFightInfoPacketFactory = PacketFactoryOf<GCFightInfoPacket, 7'466'868>;
using GCMailOpenPacketFactory = PacketFactoryOf<GCMailOpenPacket, 40'424>;
using GCMailNotifyPacketFactory = PacketFactoryOf<GCMailNotifyPacket, 12>;
using GCRetCopySceneListPacketFactory = PacketFactoryOf<GCRetCopySceneListPacket, 148>;
using GCUpdateCopyScenePacketFactory = PacketFactoryOf<GCUpdateCopyScenePacket, 4'120>;
using GCArenaAskEnterRetPacketFactory = PacketFactoryOf<GCArenaAskEnterRetPacket, 2'768>;
using GCItemListNotifyPacketFactory = PacketFactoryOf<GCItemListNotifyPacket, 4'100>;
using GCHuoDongListPacketFactory = PacketFactoryOf<GCHuoDongListPacket, 1'560>;
using GCHuoDongStateChangePacketFactory = PacketFactoryOf<GCHuoDongStateChangePacket, 12>;
using GCChatPacketFactory = PacketFactoryOf<GCChatPacket, 196>;
using GCArenaChallengePrizePacketFactory = PacketFactoryOf<GCArenaChallengePrizePacket, 20>;
using GCRetChargePacketFactory = PacketFactoryOf<GCRetChargePacket, 64>;
using GCRetAchievementPacketFactory = PacketFactoryOf<GCRetAchievementPacket, 6'148>;
using GCAcceptMissionPacketFactory = PacketFactoryOf<GCAcceptMissionPacket, 28>;
using GCMissionListPacketFactory = PacketFactoryOf<GCMissionListPacket, 7'172>;
using GCUpdateMissionPacketFactory = PacketFactoryOf<GCUpdateMissionPacket, 28>;
using GCWoodRetEnterPacketFactory = PacketFactoryOf<GCWoodRetEnterPacket, 68>;
using GCWoodRetRobObjPacketFactory = PacketFactoryOf<GCWoodRetRobObjPacket, 148>;
using GCWoodRobPrizePacketFactory = PacketFactoryOf<GCWoodRobPrizePacket, 16>;
using GCQuJingPrizePacketFactory = PacketFactoryOf<GCQuJingPrizePacket, 20>;
using GCOpenQuJingUIPacketFactory = PacketFactoryOf<GCOpenQuJingUIPacket, 36'868>;
using GCRetQuJingDataPacketFactory = PacketFactoryOf<GCRetQuJingDataPacket, 96>;
using GCQuJingHuSongBroadPacketFactory = PacketFactoryOf<GCQuJingHuSongBroadPacket, 96>;
using GCStairMonsterGroupPacketFactory = PacketFactoryOf<GCStairMonsterGroupPacket, 216>;
using GCStairPlusPacketFactory = PacketFactoryOf<GCStairPlusPacket, 52>;
using GCStairPrizePacketFactory = PacketFactoryOf<GCStairPrizePacket, 24>;
using GCStairRetEnterPacketFactory = PacketFactoryOf<GCStairRetEnterPacket, 32>;
using CGDrawHeroPacketFactory = PacketFactoryOf<CGDrawHeroPacket, 44>;

}  // namespace

// Builds one factory for each type in the list and files it under the id that the factory itself
// reports, so the order of the list has no effect on lookups. The template can be defined here
// because the constructor below is its one user.
template <class... Factories>
void PacketClientFactoryManager::_RegisterFactory() {
    const auto add = [this](std::unique_ptr<PacketFactory> factory) {
        // An id outside the table throws here. These ids are compiled in, so that would be a
        // mistake in the program, unlike an unknown id from the network, which factoryOf answers
        // with null.
        auto& place = mFactories.at(static_cast<std::size_t>(factory->GetPacketID()));
        // The first factory for an id stays; a second one is destroyed when this call ends.
        if (!place) place = std::move(factory);
    };
    (add(std::make_unique<Factories>()), ...);
}

PacketClientFactoryManager::PacketClientFactoryManager() {
    // A new incoming message needs an alias above, an entry here and a handler in PacketExecute.
    // Without the entry FrameReader discards its frames as an unknown id; without the handler they
    // are decoded and then dropped.
    _RegisterFactory<
        GCTimePacketFactory, GCRetRolelistPacketFactory, GCRetUserDataReadyPacketFactory, GCRetEnterScenePacketFactory,
        GCGameResultPacketFactory, GCRetHumanDetailAttrPacketFactory, GCHeroDeletePacketFactory,
        GCHeroDetailAttrPacketFactory, GCHeroPosChangePacketFactory, GCNewHeroListPacketFactory,
        GCItemDeletePacketFactory, GCItemInfoPacketFactory, GCItemPosChangePacketFactory, GCNewItemListPacketFactory,
        GCSwapItemPacketFactory, GCFightInfoPacketFactory, GCMailOpenPacketFactory, GCMailNotifyPacketFactory,
        GCRetCopySceneListPacketFactory, GCUpdateCopyScenePacketFactory, GCArenaAskEnterRetPacketFactory,
        GCItemListNotifyPacketFactory, GCHuoDongListPacketFactory, GCHuoDongStateChangePacketFactory,
        GCChatPacketFactory, GCArenaChallengePrizePacketFactory, GCRetChargePacketFactory,
        GCRetAchievementPacketFactory, GCAcceptMissionPacketFactory, GCMissionListPacketFactory,
        GCUpdateMissionPacketFactory, GCWoodRetEnterPacketFactory, GCWoodRetRobObjPacketFactory,
        GCWoodRobPrizePacketFactory, GCQuJingPrizePacketFactory, GCOpenQuJingUIPacketFactory,
        GCRetQuJingDataPacketFactory, GCQuJingHuSongBroadPacketFactory, GCStairMonsterGroupPacketFactory,
        GCStairPlusPacketFactory, GCStairPrizePacketFactory, GCStairRetEnterPacketFactory, CGDrawHeroPacketFactory>();
}

std::uint32_t PacketClientFactoryManager::GetPacketMaxSize(PacketId id) const {
    const PacketFactory* factory = factoryOf(id);
    // A limit of 0 does not by itself mean an unknown id: GCRetUserDataReady is accepted and has
    // an empty body. CheckPacketID tells the two apart, and FrameReader asks it first.
    return factory ? factory->GetPacketMaxSize() : 0;
}

// The result is set by GCFightInfo, whose 7,466,868 bytes are far above the next limit, 40,424.
// Raising the top limit raises the ring size that FrameReader asks for as well.
std::uint32_t PacketClientFactoryManager::largestPacketSize() const {
    std::uint32_t largest = 0;
    for (const auto& factory : mFactories) {
        if (factory) largest = std::max(largest, factory->GetPacketMaxSize());
    }
    return largest;
}

std::unique_ptr<Packet> PacketClientFactoryManager::CreatePacket(PacketId id) {
    PacketFactory* factory = factoryOf(id);
    // Null can also mean that the factory found no memory. FrameReader has checked the id before
    // it calls, so there it means just that.
    return factory ? factory->CreatePacket() : nullptr;
}

bool PacketClientFactoryManager::RemovePacket(std::unique_ptr<Packet> packet) {
    PacketFactory* factory = packet ? factoryOf(packet->GetPacketID()) : nullptr;
    // The message goes back by its own id, not by one the caller names, so it cannot land in the
    // pool of another kind. One without a factory is destroyed on return, and the answer is false.
    if (factory) factory->RemovePacket(std::move(packet));
    return factory != nullptr;
}

PacketFactory* PacketClientFactoryManager::factoryOf(PacketId id) const {
    const auto index = static_cast<std::size_t>(id);
    // The bounds check matters because the id may come straight from a frame header. An id within
    // the table but never registered gives null too, from its empty slot.
    return index < mFactories.size() ? mFactories[index].get() : nullptr;
}
