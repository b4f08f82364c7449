// Action points, the exchange, the timed and daily activities, achievements and the tutorial's progress.
#pragma once

#include <array>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

// Its body is empty, so the `fields` inherited from `PacketOf` does the work and the packet id is
// the whole request.
struct CGBuyActionPointPacket final : PacketOf<CGBuyActionPointPacket, PacketId::CGBuyActionPoint> {};

struct CGExchangeStonePacket final : PacketOf<CGExchangeStonePacket, PacketId::CGExchangeStone> {
    int exchangeId = -1;

    // Hides the empty `fields` of `PacketOf`, and `Fill` reaches it through `self()`. Without this
    // line the code would still compile, but the id would silently stay behind.
    void fields(Wire& wire) { wire(exchangeId); }
};

// One record serves both the full list and the single state change, so a field added or moved here
// alters the body of both messages.
struct HuoDongRecord {
    int id = -1;
    ActivityState state = ActivityState::NotStarted;
    int useCount = 0;

    void fields(Wire& wire) { wire(id, state, useCount); }
};

struct CGAskHuoDongListPacket final : PacketOf<CGAskHuoDongListPacket, PacketId::CGAskHuoDongList> {};

struct GCHuoDongListPacket final : PacketOf<GCHuoDongListPacket, PacketId::GCHuoDongList> {
    // Travels ahead of the entries, so dropping it would shift everything behind it.
    std::array<int, 2> reserved{};
    BoundedList<HuoDongRecord, 128> entries;

    void fields(Wire& wire) { wire(reserved, entries); }
};

struct GCHuoDongStateChangePacket final : PacketOf<GCHuoDongStateChangePacket, PacketId::GCHuoDongStateChange> {
    HuoDongRecord activity;

    void fields(Wire& wire) { wire(activity); }
};

struct CGEatCheesePacket final : PacketOf<CGEatCheesePacket, PacketId::CGEatCheese> {
    int activityId = -1;

    void fields(Wire& wire) { wire(activityId); }
};

// Asks for the fight of an activity level.
struct CGRefreshCopyScenePacket final : PacketOf<CGRefreshCopyScenePacket, PacketId::CGRefreshCopyScene> {
    int activityId = -1;

    void fields(Wire& wire) { wire(activityId); }
};

struct CGBuyBearPointPacket final : PacketOf<CGBuyBearPointPacket, PacketId::CGBuyBearPoint> {
    // A reset request already carries tier 0, while the ids in the other requests here reset to
    // -1.
    int tier = 0;

    void fields(Wire& wire) { wire(tier); }
};

// The three values travel in this order for each entry of the achievement list. A blank record is
// under way with no progress, and its id of -1 keeps it apart from one that was filled in.
struct AchieveData {
    int id = -1;
    AchievementState state = AchievementState::UnderWay;
    int progress = 0;

    void fields(Wire& wire) { wire(id, state, progress); }
};

struct CGAskAchievementPacket final : PacketOf<CGAskAchievementPacket, PacketId::CGAskAchievement> {};

struct GCRetAchievementPacket final : PacketOf<GCRetAchievementPacket, PacketId::GCRetAchievement> {
    BoundedList<AchieveData, 512> entries;

    void fields(Wire& wire) { wire(entries); }
};

struct CGGetAchievementAwardPacket final : PacketOf<CGGetAchievementAwardPacket, PacketId::CGGetAchievementAward> {
    int achievementId = -1;

    void fields(Wire& wire) { wire(achievementId); }
};

// A tutorial tip was completed.
struct CGFreshGuidePacket final : PacketOf<CGFreshGuidePacket, PacketId::CGFreshGuide> {
    int guideGroup = -1;

    void fields(Wire& wire) { wire(guideGroup); }
};
