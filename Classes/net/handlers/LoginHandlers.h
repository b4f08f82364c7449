// The client's side of the login sequence: each answer leads to the next request.
#pragma once

struct GCRetEnterScenePacket;
struct GCRetRolelistPacket;
struct GCRetUserDataReadyPacket;

struct GCRetRolelistPacketHandler {
    static void Execute(const GCRetRolelistPacket& packet);
};

struct GCRetUserDataReadyPacketHandler {
    static void Execute(const GCRetUserDataReadyPacket& packet);
};

struct GCRetEnterScenePacketHandler {
    static void Execute(const GCRetEnterScenePacket& packet);
};
