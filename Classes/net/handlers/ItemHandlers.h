// Items arriving in the bags, changing, moving and leaving.
#pragma once

// Gives each message a stateless handler type with a single static Execute that reads the packet
// and returns nothing. The packets are only declared here, which is enough for references; a
// caller that builds one needs the definitions too.
struct GCItemDeletePacket;
struct GCItemInfoPacket;
struct GCItemListNotifyPacket;
struct GCItemPosChangePacket;
struct GCNewItemListPacket;
struct GCSwapItemPacket;

struct GCNewItemListPacketHandler {
    static void Execute(const GCNewItemListPacket& packet);
};

struct GCItemInfoPacketHandler {
    static void Execute(const GCItemInfoPacket& packet);
};

struct GCItemDeletePacketHandler {
    static void Execute(const GCItemDeletePacket& packet);
};

struct GCItemPosChangePacketHandler {
    static void Execute(const GCItemPosChangePacket& packet);
};

struct GCSwapItemPacketHandler {
    static void Execute(const GCSwapItemPacket& packet);
};

struct GCItemListNotifyPacketHandler {
    static void Execute(const GCItemListNotifyPacket& packet);
};
