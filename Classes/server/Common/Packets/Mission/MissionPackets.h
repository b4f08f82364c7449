// The player's missions and handing one in.
#pragma once

#include <array>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

struct MissionData {
    int id = -1;
    MissionState state = MissionState::Offered;
    int doneCount = 0;
    // All four numbers travel each time, 16 bytes, whether they are used or not.
    std::array<int, 4> stored{};

    void fields(Wire& wire) { wire(id, state, doneCount, stored); }
};

struct CGAskMissionListPacket final : PacketOf<CGAskMissionListPacket, PacketId::CGAskMissionList> {};

struct GCMissionListPacket final : PacketOf<GCMissionListPacket, PacketId::GCMissionList> {
    // An int32 count goes ahead of the missions. Reading 257 or more fails and leaves the list
    // empty.
    BoundedList<MissionData, 256> missions;

    void fields(Wire& wire) { wire(missions); }
};

// Carries the same record as an entry of the mission list and as an update, so a change to
// MissionData::fields alters all three bodies.
struct GCAcceptMissionPacket final : PacketOf<GCAcceptMissionPacket, PacketId::GCAcceptMission> {
    MissionData mission;

    void fields(Wire& wire) { wire(mission); }
};

struct GCUpdateMissionPacket final : PacketOf<GCUpdateMissionPacket, PacketId::GCUpdateMission> {
    MissionData mission;

    void fields(Wire& wire) { wire(mission); }
};

struct CGSubmitMissionPacket final : PacketOf<CGSubmitMissionPacket, PacketId::CGSubmitMission> {
    int missionId = -1;

    void fields(Wire& wire) { wire(missionId); }
};
