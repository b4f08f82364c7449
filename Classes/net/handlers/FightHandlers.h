// The fight report, and the player's progress in the levels.
#pragma once

struct GCFightInfoPacket;
struct GCRetCopySceneListPacket;
struct GCUpdateCopyScenePacket;

struct GCFightInfoPacketHandler {
    static void Execute(const GCFightInfoPacket& packet);
};

struct GCRetCopySceneListPacketHandler {
    static void Execute(const GCRetCopySceneListPacket& packet);
};

struct GCUpdateCopyScenePacketHandler {
    static void Execute(const GCUpdateCopyScenePacket& packet);
};
