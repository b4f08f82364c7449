// A player's name, level, currencies and counters, as the player-detail message reports them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Handle.h"
#include "server/Common/GameDefine.h"

class ObjectHero;

class PlayerData {
public:
    static constexpr int kMaxActionPoints = kActionPointLimit;
    // With this many paid recruits, none is left.
    static constexpr int kMaxPaidRecruits = 3;
    static constexpr int kSacrificeAwards = 3;

    const std::string& getName() const { return mName; }
    void setName(std::string_view name);

    int GetLevel() const { return mLevel; }
    void SetLevel(std::int16_t level);
    // At least 1. Level -1 is the player's own.
    int GetMaxExpWithLevel(int level = -1) const;

    // Six places, null where empty.
    std::vector<ObjectHero*> GetFightHero() const { return pointersTo(mFightHeroes); }
    int GetFightHeroCount() const;
    void SetFightHero(const TeamGuids& team);

    // The furthest open chapter. The first time that it is named, its levels are asked for.
    void SetMaxCopySceneGroupID(int chapterId);

    // The chosen altar, as an index into the altar list; -1 for none.
    int GetSacrificeID() const { return mSacrificeId; }
    void SetSacrificeID(int altar) { mSacrificeId = altar; }
    int GetSacrificeDamage() const { return mSacrificeDamage; }
    void SetSacrificeDamage(int damage) { mSacrificeDamage = damage; }
    // -1, and false, for an index that names no award.
    int GetSacrificeAward(int index) const;
    bool SetSacrificeAward(int index, int value);

    // Milliseconds until the next free recruit refresh, never negative.
    int GetRefreshCountdown() const { return mRefreshCountdown; }
    void SetRefreshCountdown(int milliseconds);
    void Tick(unsigned elapsed);

    int exp = 0;
    int coin = 0;
    int wood = 0;
    int gem = 0;

    int actionPoints = 0;
    int actionPointPurchases = 0;
    // Seconds into the period that recovers an action point.
    int actionPointTimer = 0;

    int paidRecruits = 0;
    int freeRefreshes = 0;
    std::array<int, 3> recruitRefreshTimes{};
    EM_RECRUIT_TYPE drawMode = EM_RECRUIT_TYPE::None;
    std::array<int, 10> drawnHeroes{};

    // Waiting to be shared out among the heroes.
    int freeBearPoints = 0;
    int bearPointPurchases = 0;

    X_GUID goddessHero;
    int stampNumber = 0;

    // A rise to announce after the next fight.
    bool levelUpPending = false;
    // This player's level has been set before, so the next one is a rise. Each player keeps their own, so that
    // looking at another player's heroes does not swallow the own player's next rise.
    bool bFlag = false;

    // What the server reports and the client has no use for, in the order of the message.
    std::array<int, 6> otherValues{};

private:
    std::string mName;
    std::int16_t mLevel = 1;
    std::array<Handle<ObjectHero>, kTeamSize> mFightHeroes;
    int mMaxChapter = -1;
    int mSacrificeId = 0;
    int mSacrificeDamage = 0;
    std::array<int, kSacrificeAwards> mSacrificeAwards{};
    int mRefreshCountdown = 0;
};
