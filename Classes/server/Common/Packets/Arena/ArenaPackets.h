// The arena ranking, challenges and their prize.
#pragma once

#include <array>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

// The three hero arrays run in parallel: index i in each of them belongs to the same place of the
// team.
struct ArenaMember {
    X_GUID guid;
    RoleName name;
    int level = -1;
    // Rank 0 is the top place, so the reset value has to be -1 and not 0.
    int rank = -1;                                                        // from 0
    // `filledWith` is needed because plain braces would set every place to 0, which does not mean
    // empty.
    std::array<int, kTeamSize> heroTableIds = filledWith<kTeamSize>(-1);  // -1 for an empty place
    std::array<int, kTeamSize> heroValues = filledWith<kTeamSize>(-1);
    std::array<int, kTeamSize> heroColorIds = filledWith<kTeamSize>(1);
    int winMoney = 0;
    int winExperience = 0;
    int lossMoney = 0;
    int lossExperience = 0;

    void fields(Wire& wire) {
        wire(guid, name, level, rank, heroTableIds, heroValues, heroColorIds);
        wire(winMoney, winExperience, lossMoney, lossExperience);
    }
};

struct CGArenaAskEnterPacket final : PacketOf<CGArenaAskEnterPacket, PacketId::CGArenaAskEnter> {};

struct GCArenaAskEnterRetPacket final : PacketOf<GCArenaAskEnterRetPacket, PacketId::GCArenaAskEnterRet> {
    using Members = BoundedList<ArenaMember, 10>;

    int rank = -1;  // from 0
    int awardId = -1;
    int awardSeconds = 0;
    int firstCounter = 0;
    int freeChallenges = 0;
    int thirdCounter = 0;
    int cooldownSeconds = 0;
    Members rivals;  // the players who can be challenged
    Members leaders;

    // The counters are all of type int and the two lists share one type, so the compiler cannot
    // notice a swap. Exchanging `rivals` and `leaders` here would deliver each list as the other.
    void fields(Wire& wire) {
        wire(rank, awardId, awardSeconds, firstCounter, freeChallenges, thirdCounter, cooldownSeconds);
        wire(rivals, leaders);
    }
};

struct CGArenaChallengePacket final : PacketOf<CGArenaChallengePacket, PacketId::CGArenaChallenge> {
    X_GUID opponent;

    void fields(Wire& wire) { wire(opponent); }
};

// Both values are plain ints told apart only by their order on the wire.
struct GCArenaChallengePrizePacket final : PacketOf<GCArenaChallengePrizePacket, PacketId::GCArenaChallengePrize> {
    int firstValue = 0;
    int secondValue = 0;

    void fields(Wire& wire) { wire(firstValue, secondValue); }
};

// Asks for another player's heroes.
struct CGArenaAskDetailPacket final : PacketOf<CGArenaAskDetailPacket, PacketId::CGArenaAskDetail> {
    X_GUID player;

    void fields(Wire& wire) { wire(player); }
};
