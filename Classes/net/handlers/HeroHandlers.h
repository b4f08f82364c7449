// Heroes arriving, changing, moving and leaving.
#pragma once

// Names the packets without including their headers, as the static Execute functions only take
// references to them.
struct CGDrawHeroPacket;
struct GCHeroDeletePacket;
struct GCHeroDetailAttrPacket;
struct GCHeroPosChangePacket;
struct GCNewHeroListPacket;

struct GCNewHeroListPacketHandler {
    static void Execute(const GCNewHeroListPacket& packet);
};

struct GCHeroDetailAttrPacketHandler {
    static void Execute(const GCHeroDetailAttrPacket& packet);
};

struct GCHeroDeletePacketHandler {
    static void Execute(const GCHeroDeletePacket& packet);
};

struct GCHeroPosChangePacketHandler {
    static void Execute(const GCHeroPosChangePacket& packet);
};

// Unlike the others, it leaves the hero objects alone and only records the result of a draw for
// display.
struct CGDrawHeroPacketHandler {
    static void Execute(const CGDrawHeroPacket& packet);
};
