// The escort activity: the player's counters, envoy and team, and everybody's escorts on the road.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/table/Row.h"
#include "data/activity/QuJingPlayerData.h"
#include "server/Common/GameDefine.h"

class ObjectHero;
struct GCOpenQuJingUIPacket;
struct GCQuJingHuSongBroadPacket;

class QuJingData {
public:
    using WantedHeroes = std::array<int, kTeamSize>;

    // Of the wanted heroes that the server sends, only this many count.
    static constexpr int kWantedHeroCount = 5;

    struct LevelGate {
        bool open = false;
        int levelNeeded = 0;
    };

    QuJingData();

    // An escort whose time is up leaves the road.
    void Tick(unsigned elapsed);

    // The row of an envoy.
    static Row getTableDataById(int envoy);

    void SetQujingData(const GCOpenQuJingUIPacket* message);
    void upDataQujingData(const GCQuJingHuSongBroadPacket* message);
    // An escort keeps its slot while it travels; an empty slot is null.
    std::vector<QuJingPlayerData*> getEscorts() const { return pointersTo(mEscorts); }
    QuJingPlayerData* findPlayerDataByData(X_GUID owner) const;
    // Returns the slot that it had, or -1.
    int RemovePlayerDataByData(X_GUID owner);

    // An empty place is none or zero.
    const TeamGuids& getTeam() const { return mTeam; }
    void SetHeroGuid(const TeamGuids& team);
    // Sends a team of the available heroes, unless one is set.
    void autoHeroMatrix();
    // A newly won hero who is wanted calls for a new team.
    void HandlerNewHero(const ObjectHero* hero);

    const WantedHeroes& getWantedHeroes() const { return mWantedHeroes; }
    void SetHeroTableID(const WantedHeroes& heroIds) { mWantedHeroes = heroIds; }
    bool isInQuJingHeroTable(int heroId) const;
    // The player's heroes who are wanted, in slot order.
    std::vector<ObjectHero*> getAvailableHeroes() const;
    bool isQuJingHeroGet() const { return !getAvailableHeroes().empty(); }

    // Whether the player has, or has had, a wanted hero.
    bool IsCanQujing();
    LevelGate IsCanQujingForLevel() const;

    int envoyId = -1;
    int escortsLeft = 0;
    int robsLeft = 0;
    // The prize message's third and fourth values, which the fight result shows.
    std::array<int, 2> shownPrize{};

    // Reported by the server and not shown.
    int fourthCounter = 0;
    int storedValue = 0;
    int prizeValue = 0;
    int prize = 0;

private:
    int slotOf(X_GUID owner) const;
    int getCanUseIndex();
    void addEscort(const QuJingPackData& record);

    std::vector<std::unique_ptr<QuJingPlayerData>> mEscorts;
    TeamGuids mTeam;
    bool mTeamSet = false;
    WantedHeroes mWantedHeroes{};
    bool mCanEscort = false;
};
