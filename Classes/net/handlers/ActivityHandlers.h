// The daily activities, the wood raid, the blood battle and the escort.
#pragma once

// Declares the entry points through which the messages on these activities reach the data pool.
// Forward declarations are enough because Execute takes its packet by reference; only code that
// reads a packet's fields needs the packet headers.
struct GCHuoDongListPacket;
struct GCHuoDongStateChangePacket;
struct GCOpenQuJingUIPacket;
struct GCQuJingHuSongBroadPacket;
struct GCQuJingPrizePacket;
struct GCRetQuJingDataPacket;
struct GCStairMonsterGroupPacket;
struct GCStairPlusPacket;
struct GCStairPrizePacket;
struct GCStairRetEnterPacket;
struct GCWoodRetEnterPacket;
struct GCWoodRetRobObjPacket;
struct GCWoodRobPrizePacket;

// Holds no state, so no instance is needed: Execute is static and works on the shared activity
// data.
struct GCHuoDongListPacketHandler {
    static void Execute(const GCHuoDongListPacket& packet);
};

struct GCHuoDongStateChangePacketHandler {
    static void Execute(const GCHuoDongStateChangePacket& packet);
};

struct GCWoodRetEnterPacketHandler {
    static void Execute(const GCWoodRetEnterPacket& packet);
};

struct GCWoodRetRobObjPacketHandler {
    static void Execute(const GCWoodRetRobObjPacket& packet);
};

// Stores the amount without pushing an event, so whoever shows it has to fetch it.
struct GCWoodRobPrizePacketHandler {
    static void Execute(const GCWoodRobPrizePacket& packet);
};

struct GCStairRetEnterPacketHandler {
    static void Execute(const GCStairRetEnterPacket& packet);
};

struct GCStairMonsterGroupPacketHandler {
    static void Execute(const GCStairMonsterGroupPacket& packet);
};

struct GCStairPlusPacketHandler {
    static void Execute(const GCStairPlusPacket& packet);
};

struct GCStairPrizePacketHandler {
    static void Execute(const GCStairPrizePacket& packet);
};

// Accepts partial messages: what the packet does not carry keeps its earlier value.
struct GCRetQuJingDataPacketHandler {
    static void Execute(const GCRetQuJingDataPacket& packet);
};

struct GCOpenQuJingUIPacketHandler {
    static void Execute(const GCOpenQuJingUIPacket& packet);
};

struct GCQuJingHuSongBroadPacketHandler {
    static void Execute(const GCQuJingHuSongBroadPacket& packet);
};

// Replaces the envoy and the whole prize at once, again without an event.
struct GCQuJingPrizePacketHandler {
    static void Execute(const GCQuJingPrizePacket& packet);
};
