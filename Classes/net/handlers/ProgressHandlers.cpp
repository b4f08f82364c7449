/*
 * Stores achievements and missions in their data objects, sorts them and pushes an update event.
 * The full lists clear the old data first, while an accepted or updated mission goes singly to
 * setServerData with the others left in place.
 */
#include "net/handlers/ProgressHandlers.h"

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/progress/AchievementData.h"
#include "data/progress/QuestData.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"
#include "server/Common/Packets/Mission/MissionPackets.h"

namespace {

// Shared by the three mission handlers; sorting comes first so that listeners find the data in
// order.
void announceMissions() {
    questData().sortData();
    pushEvent(GAME_EVENT_TASKINFO_UPDATA);
}

}  // namespace

void GCRetAchievementPacketHandler::Execute(const GCRetAchievementPacket& packet) {
    achievementData().Reset();
    for (const AchieveData& entry : packet.entries) achievementData().AddData(&entry);
    achievementData().Sort();
    pushEvent(GAME_EVENT_ACHIEVE_UPDATA);
}

void GCMissionListPacketHandler::Execute(const GCMissionListPacket& packet) {
    // Without this, missions missing from the new list would stay behind.
    questData().Release();
    for (const MissionData& mission : packet.missions) questData().setServerData(&mission);
    questData().listReceived = true;
    announceMissions();
}

void GCAcceptMissionPacketHandler::Execute(const GCAcceptMissionPacket& packet) {
    questData().setServerData(&packet.mission);
    questData().accepted = true;
    announceMissions();
}

void GCUpdateMissionPacketHandler::Execute(const GCUpdateMissionPacket& packet) {
    questData().setServerData(&packet.mission);
    announceMissions();
}
