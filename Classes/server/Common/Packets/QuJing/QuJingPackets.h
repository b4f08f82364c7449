// The escort: the player's counters and team, the escorts on the road, and robbing one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

// One escort on the road.
struct QuJingPackData {
    static constexpr std::size_t kEnvoyId = 1;
    static constexpr std::size_t kRemainingSeconds = 2;

    X_GUID player;
    RoleName name;
    std::array<int, 8> values{};

    void fields(Wire& wire) { wire(player, name, values); }
};

struct CGAskQuJingDataPacket final : PacketOf<CGAskQuJingDataPacket, PacketId::CGAskQuJingData> {};

// Only the values that are set travel, behind a change mask with one bit each.
struct GCRetQuJingDataPacket final : PacketOf<GCRetQuJingDataPacket, PacketId::GCRetQuJingData> {
    // A bit of the mask that has no field.
    struct Mark {
        void fields(Wire&) {}
    };

    std::optional<int> envoyId;
    std::optional<int> escortsLeft;
    std::optional<int> robsLeft;
    std::optional<int> fourthCounter;
    std::optional<TeamGuids> team;
    std::optional<std::array<int, kTeamSize>> wantedHeroIds;
    std::optional<Mark> resetStoredValue;

    void fields(Wire& wire) {
        wire.masked(envoyId, escortsLeft, robsLeft, fourthCounter, team, wantedHeroIds, resetStoredValue);
    }
};

struct CGOpenQuJingUIPacket final : PacketOf<CGOpenQuJingUIPacket, PacketId::CGOpenQuJingUI> {};

struct GCOpenQuJingUIPacket final : PacketOf<GCOpenQuJingUIPacket, PacketId::GCOpenQuJingUI> {
    BoundedList<QuJingPackData, 512> escorts;

    void fields(Wire& wire) { wire(escorts); }
};

// Asks for another envoy.
struct CGRefreshQuJingShiZhePacket final : PacketOf<CGRefreshQuJingShiZhePacket, PacketId::CGRefreshQuJingShiZhe> {};

struct CGQuJingSetMatrixPacket final : PacketOf<CGQuJingSetMatrixPacket, PacketId::CGQuJingSetMatrix> {
    TeamGuids heroes;

    void fields(Wire& wire) { wire(heroes); }
};

// Starts an escort.
struct CGQuJingHuSongPacket final : PacketOf<CGQuJingHuSongPacket, PacketId::CGQuJingHuSong> {};

// An escort set out, changed or left the road.
struct GCQuJingHuSongBroadPacket final : PacketOf<GCQuJingHuSongBroadPacket, PacketId::GCQuJingHuSongBroad> {
    enum class Operation : std::uint32_t { Add = 0, Update = 1, Remove = 2 };

    X_GUID player;
    Operation operation = Operation::Add;
    QuJingPackData escort;

    void fields(Wire& wire) {
        wire(player, operation);
        if (operation == Operation::Add || operation == Operation::Update) wire(escort);
    }
};

struct GCQuJingPrizePacket final : PacketOf<GCQuJingPrizePacket, PacketId::GCQuJingPrize> {
    int envoyId = -1;  // the one on offer from now on
    int prizeValue = 0;
    std::array<int, 2> shownPrize{};
    int prize = 0;

    void fields(Wire& wire) { wire(envoyId, prizeValue, shownPrize, prize); }
};

struct CGQuJingRobPacket final : PacketOf<CGQuJingRobPacket, PacketId::CGQuJingRob> {
    X_GUID escort;

    void fields(Wire& wire) { wire(escort); }
};

struct CGQuJingSpeedUpPacket final : PacketOf<CGQuJingSpeedUpPacket, PacketId::CGQuJingSpeedUp> {
    std::uint8_t value = 0;

    void fields(Wire& wire) { wire(value); }
};

// Jumps to the best envoy.
struct CGRefreshQuJingTangSengPacket final
    : PacketOf<CGRefreshQuJingTangSengPacket, PacketId::CGRefreshQuJingTangSeng> {};
