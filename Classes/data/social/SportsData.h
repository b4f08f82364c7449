// The arena as its last answer described it: the player's rank and counters, the leaders and the rivals.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "server/Common/Packets/Arena/ArenaPackets.h"

struct CompetitorHero {
    int tableId = -1;
    int value = 0;
    int colorId = 1;
};

class Competitor : public Tracked {
public:
    void setData(const ArenaMember& member) { mMember = member; }

    // Counted from 1.
    int getRank() const;
    X_GUID getGuid() const { return mMember.guid; }
    std::string getName() const { return mMember.name.str(); }
    int getLevel() const { return mMember.level; }
    // Without the empty places.
    std::vector<CompetitorHero> getHeroes() const;

    int getSuccMoney() const { return mMember.winMoney; }
    int getSuccExp() const { return mMember.winExperience; }
    int getFailMoney() const { return mMember.lossMoney; }
    int getFailExp() const { return mMember.lossExperience; }

private:
    ArenaMember mMember;
};

class SportsData {
public:
    static constexpr int kNoRank = -1;

    // Replaces every competitor, so handles to the old ones go null.
    void OnServerData(const GCArenaAskEnterRetPacket* answer);
    void Tick(unsigned elapsed);

    std::vector<Competitor*> getLeaders() const { return pointersTo(mLeaders); }
    // Those who can be challenged.
    std::vector<Competitor*> getRivals() const { return pointersTo(mRivals); }
    // What the player's rank earns, as a line of text; empty when it earns nothing.
    std::string GetAwards() const;

    // Counted from 1.
    int rank = kNoRank;
    int awardId = -1;
    int freeChallenges = 0;
    int firstCounter = 0;
    int thirdCounter = 0;
    // In milliseconds.
    int awardCountdown = 0;
    int cooldown = 0;
    // What the last challenge brought: the prize message's second value, then its first.
    std::array<int, 2> prize{};

private:
    std::vector<std::unique_ptr<Competitor>> mRivals;
    std::vector<std::unique_ptr<Competitor>> mLeaders;
};
