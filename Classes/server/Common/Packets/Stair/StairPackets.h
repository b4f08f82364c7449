// The blood battle, a tower whose floors (stairs) are fought one after another.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

enum class StairRequest : std::int32_t { Enter = 0, Start = 1, FightGroup = 2, TakeBuffer = 3, ShowGroup = 4 };

inline constexpr std::size_t kStairChoices = 3;

struct StairMonsterGroup {
    std::array<int, kTeamSize> monsterIds = filledWith<kTeamSize>(-1);  // 0 or less for an empty place
    std::array<int, kTeamSize> monsterMarks{};                          // 1 for a marked place
    int awardKind = -1;
    int awardItemId = -1;

    void fields(Wire& wire) { wire(monsterIds, monsterMarks, awardKind, awardItemId); }
};

struct CGStairAskPacket final : PacketOf<CGStairAskPacket, PacketId::CGStairAsk> {
    StairRequest request = StairRequest::Enter;
    int value = 0;  // the group or the buffer chosen
    int reserved = 0;

    void fields(Wire& wire) { wire(request, value, reserved); }
};

struct GCStairRetEnterPacket final : PacketOf<GCStairRetEnterPacket, PacketId::GCStairRetEnter> {
    std::array<int, 5> enterInfo{};

    void fields(Wire& wire) { wire(enterInfo); }
};

struct GCStairMonsterGroupPacket final : PacketOf<GCStairMonsterGroupPacket, PacketId::GCStairMonsterGroup> {
    std::array<int, 7> floorInfo{};
    std::array<StairMonsterGroup, kStairChoices> groups;  // the client shows them last first
    std::array<int, 2> recordInfo{};

    void fields(Wire& wire) { wire(floorInfo, groups, recordInfo); }
};

struct GCStairPrizePacket final : PacketOf<GCStairPrizePacket, PacketId::GCStairPrize> {
    int firstValue = 0;
    int secondValue = 0;
    int awardItemId = -1;

    void fields(Wire& wire) { wire(firstValue, secondValue, awardItemId); }
};

// An offer of three buffers.
struct GCStairPlusPacket final : PacketOf<GCStairPlusPacket, PacketId::GCStairPlus> {
    int bufferMode = 0;
    std::array<int, kStairChoices> bufferPrice{};
    std::array<int, kStairChoices> bufferGain{};
    std::array<int, 3> floorInfo{};  // the first three values of the floor

    void fields(Wire& wire) { wire(bufferMode, bufferPrice, bufferGain, floorInfo); }
};
