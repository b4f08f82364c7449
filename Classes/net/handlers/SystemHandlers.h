// The server's clock, its reports of what came of a request, and its purchase orders.
#pragma once

struct GCGameResultPacket;
struct GCRetChargePacket;
struct GCTimePacket;

struct GCTimePacketHandler {
    static void Execute(const GCTimePacket& packet);
};

struct GCGameResultPacketHandler {
    static void Execute(const GCGameResultPacket& packet);
};

struct GCRetChargePacketHandler {
    static void Execute(const GCRetChargePacket& packet);
};
