// The wood base: the player's own, the one to be robbed, and what a raid brought.
#pragma once

#include <array>
#include <cstdint>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

struct cMyWoodData {
    int level = 0;
    int upgradeSeconds = 0;  // left to run
    int storedWood = 0;
    TeamGuids defenders;

    void fields(Wire& wire) { wire(level, upgradeSeconds, storedWood, defenders); }
};

struct cRobWoodData {
    // Takes 12 bytes on the wire. An empty place is sent like a filled one, with -1 as its
    // tableId.
    struct Defender {
        int tableId = -1;  // -1 for an empty place
        int quality = 1;
        int level = 0;

        void fields(Wire& wire) { wire(tableId, quality, level); }
    };

    RoleName name;
    int level = 0;
    int wood = 0;
    int rematchCost = 0;
    std::array<int, 2> stored{};
    std::array<int, 2> shownPair{};
    // The array has no count in front: kTeamSize defenders are always moved, one after another
    // through Defender::fields, so a defender's place is known by its position alone.
    std::array<Defender, kTeamSize> defenders;

    void fields(Wire& wire) { wire(name, level, wood, rematchCost, stored, shownPair, defenders); }
};

struct CGWoodAskPacket final : PacketOf<CGWoodAskPacket, PacketId::CGWoodAsk> {
    WoodRequest request = WoodRequest::OwnWood;
    int mailIndex = -1;

    // The request must go first, because its value decides whether mailIndex follows. A reader has
    // already filled it in when the test runs. For OwnWood the body ends after the request, and
    // the reader's mailIndex stays -1.
    void fields(Wire& wire) {
        wire(request);
        if (request == WoodRequest::FindRevengeTarget) wire(mailIndex);
    }
};

struct GCWoodRetEnterPacket final : PacketOf<GCWoodRetEnterPacket, PacketId::GCWoodRetEnter> {
    cMyWoodData wood;
    int robCooldownSeconds = 0;
    int protectionSeconds = 0;

    // The wood record is laid out in place, without a length, so a field added to cMyWoodData
    // moves both of the times behind it.
    void fields(Wire& wire) { wire(wood, robCooldownSeconds, protectionSeconds); }
};

struct GCWoodRetRobObjPacket final : PacketOf<GCWoodRetRobObjPacket, PacketId::GCWoodRetRobObj> {
    // The underlying type fixes the width on the wire at one byte.
    enum class Kind : std::uint8_t { Rob = 0, Revenge = 1 };

    cRobWoodData target;
    Kind kind = Kind::Rob;

    void fields(Wire& wire) { wire(target, kind); }
};

struct GCWoodRobPrizePacket final : PacketOf<GCWoodRobPrizePacket, PacketId::GCWoodRobPrize> {
    int wood = 0;

    void fields(Wire& wire) { wire(wood); }
};

struct CGWoodSetMatrixPacket final : PacketOf<CGWoodSetMatrixPacket, PacketId::CGWoodSetMatrix> {
    TeamGuids heroes;

    void fields(Wire& wire) { wire(heroes); }
};
