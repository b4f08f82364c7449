// Chat, mail and the arena.
#pragma once

// Offers each message a type of its own with one static Execute, so no handler object has to be
// made. The packet types are merely declared, and code that reads their fields includes the
// definitions itself.
struct GCArenaAskEnterRetPacket;
struct GCArenaChallengePrizePacket;
struct GCChatPacket;
struct GCMailNotifyPacket;
struct GCMailOpenPacket;

struct GCChatPacketHandler {
    static void Execute(const GCChatPacket& packet);
};

struct GCMailNotifyPacketHandler {
    static void Execute(const GCMailNotifyPacket& packet);
};

struct GCMailOpenPacketHandler {
    static void Execute(const GCMailOpenPacket& packet);
};

struct GCArenaAskEnterRetPacketHandler {
    static void Execute(const GCArenaAskEnterRetPacket& packet);
};

struct GCArenaChallengePrizePacketHandler {
    static void Execute(const GCArenaChallengePrizePacket& packet);
};
