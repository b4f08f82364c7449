/*
 * Copies what the server reports about activities, the wood raid, the stair battle and the escort
 * into the shared data objects, then tells the screens to redraw. The handlers keep nothing
 * themselves: what arrives is written to huoDongData, woodsData, bloodData or quJingData, and the
 * pushed event carries at most a page or list marker, so listeners must read the values from
 * there. The three prize handlers and the other stair handlers push no event here; they only leave
 * their data behind.
 */
#include "net/handlers/ActivityHandlers.h"

#include "core/EventArguments.h"
#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "data/activity/HuoDongData.h"
#include "data/activity/QuJingData.h"
#include "data/activity/WoodsData.h"
#include "net/handlers/Changes.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"
#include "server/Common/Packets/QuJing/QuJingPackets.h"
#include "server/Common/Packets/Stair/StairPackets.h"
#include "server/Common/Packets/Wood/WoodPackets.h"

// The message stands for the complete list. Release has to run before the loop, since afterwards
// it would hit the entries just set. An empty list therefore still releases the old one and still
// pushes the event.
void GCHuoDongListPacketHandler::Execute(const GCHuoDongListPacket& packet) {
    huoDongData().Release();
    for (const auto& entry : packet.entries) huoDongData().setHuoDong(entry.id, entry.state, entry.useCount);
    // The argument tells listeners that a whole list came in; a change to a single activity pushes
    // the same event without it.
    pushEvent(GAME_EVENT_CHEESE_UPDATA, {argument::kListArrived});
}

void GCHuoDongStateChangePacketHandler::Execute(const GCHuoDongStateChangePacket& packet) {
    huoDongData().setHuoDongState(packet.activity.id, packet.activity.state, packet.activity.useCount);
    pushEvent(GAME_EVENT_CHEESE_UPDATA);
}

// Both the wood data and the two countdowns are in place before the event goes out, so a listener
// never sees one without the other.
void GCWoodRetEnterPacketHandler::Execute(const GCWoodRetEnterPacket& packet) {
    woodsData().own.HandleData(&packet.wood);
    woodsData().own.setCountdowns(packet.robCooldownSeconds, packet.protectionSeconds);
    pushEvent(GAME_EVENT_BASE_ACTIVITY_UPDATA);
}

void GCWoodRetRobObjPacketHandler::Execute(const GCWoodRetRobObjPacket& packet) {
    woodsData().HandleRobData(&packet.target);
    // Stays empty when the kind is neither of the two below; the event then goes out without an
    // argument and names no page.
    GameEventArgs page;
    if (packet.kind == GCWoodRetRobObjPacket::Kind::Rob) page = {argument::kRob};
    if (packet.kind == GCWoodRetRobObjPacket::Kind::Revenge) page = {argument::kRevenge};
    pushEvent(GAME_EVENT_BASE_ACTIVITY_UPDATA, page);
}

void GCWoodRobPrizePacketHandler::Execute(const GCWoodRobPrizePacket& packet) {
    woodsData().robPrize = packet.wood;
}

void GCStairRetEnterPacketHandler::Execute(const GCStairRetEnterPacket& packet) {
    bloodData().handleStairEnterPacket(&packet);
}

void GCStairMonsterGroupPacketHandler::Execute(const GCStairMonsterGroupPacket& packet) {
    bloodData().handleMonsterPacket(&packet);
}

void GCStairPlusPacketHandler::Execute(const GCStairPlusPacket& packet) {
    bloodData().handleStairPlusPacket(&packet);
}

// The braces fill the prize by position, so the order here has to follow the order its type
// expects.
void GCStairPrizePacketHandler::Execute(const GCStairPrizePacket& packet) {
    bloodData().prize = {packet.firstValue, packet.secondValue, packet.awardItemId};
}

// The fields are optional: one that is not carried leaves the old value standing. A message with
// only robsLeft = 2 changes that counter alone, yet the two closing events are pushed all the
// same.
void GCRetQuJingDataPacketHandler::Execute(const GCRetQuJingDataPacket& packet) {
    QuJingData& escort = quJingData();
    if (store(packet.envoyId, escort.envoyId)) pushEvent(GAME_EVNET_WOODSHIZHE_UPDATA);
    store(packet.escortsLeft, escort.escortsLeft);
    store(packet.robsLeft, escort.robsLeft);
    store(packet.fourthCounter, escort.fourthCounter);
    if (packet.team) escort.SetHeroGuid(*packet.team);
    if (packet.wantedHeroIds) escort.SetHeroTableID(*packet.wantedHeroIds);
    // A signal and not a value: when it is set, the stored value goes back to zero.
    if (packet.resetStoredValue) escort.storedValue = 0;
    pushEvents({GAME_EVNET_LVL_ESCORTWOOD_UPDATA, GAME_EVNET_WOODSHIZHE_UPDATA});
}

void GCOpenQuJingUIPacketHandler::Execute(const GCOpenQuJingUIPacket& packet) {
    quJingData().SetQujingData(&packet);
    pushEvent(GAME_EVNET_LVL_ESCORTWOOD_UPDATA);
}

void GCQuJingHuSongBroadPacketHandler::Execute(const GCQuJingHuSongBroadPacket& packet) {
    quJingData().upDataQujingData(&packet);
    pushEvent(GAME_EVNET_LVL_ESCORTWOOD_UPDATA);
}

// Unlike the data message above, this one overwrites all four fields unconditionally, and the
// envoy changes without an event.
void GCQuJingPrizePacketHandler::Execute(const GCQuJingPrizePacket& packet) {
    QuJingData& escort = quJingData();
    escort.envoyId = packet.envoyId;
    escort.prizeValue = packet.prizeValue;
    escort.shownPrize = packet.shownPrize;
    escort.prize = packet.prize;
}
