// Achievements and missions.
#pragma once

// Declares one static entry point per message, without state or a return value. Packets are passed
// by const reference, so forward declarations are enough here.
struct GCAcceptMissionPacket;
struct GCMissionListPacket;
struct GCRetAchievementPacket;
struct GCUpdateMissionPacket;

struct GCRetAchievementPacketHandler {
    static void Execute(const GCRetAchievementPacket& packet);
};

struct GCMissionListPacketHandler {
    static void Execute(const GCMissionListPacket& packet);
};

struct GCAcceptMissionPacketHandler {
    static void Execute(const GCAcceptMissionPacket& packet);
};

struct GCUpdateMissionPacketHandler {
    static void Execute(const GCUpdateMissionPacket& packet);
};
