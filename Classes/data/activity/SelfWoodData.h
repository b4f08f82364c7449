// The player's own wood base: its level and stock, its countdowns, its guardian and its defenders.
#pragma once

#include <array>

#include "core/Handle.h"
#include "server/Common/GameDefine.h"

class ObjectHero;
struct cMyWoodData;

class SelfWoodData {
public:
    void HandleData(const cMyWoodData* record);
    void setCountdowns(int robCooldownSeconds, int protectionSeconds);
    void Tick(unsigned elapsed);

    bool HeroIsDefWood(const ObjectHero* hero) const;

    // A guardian has no identity from the server; the player's own goes by its table id.
    static X_GUID guardianGuid(int heroId);
    // Finds or makes the player's own guardian, at the level of its base.
    static ObjectHero* prepareGuardian(int heroId, int baseLevel);
    // Makes the hero that guardian, at the level of its base.
    static void setUpGuardian(ObjectHero& hero, int heroId, int baseLevel);

    int level = 0;
    int storedWood = 0;
    // An upgrade was under way when the server last spoke.
    bool upgrading = false;

    // In milliseconds.
    int upgradeCountdown = 0;
    int robCooldown = 0;
    int protectionTime = 0;

    // From the level's row of Wood.tab.
    int production = 0;
    int upgradePlayerLevel = 0;
    int upgradeCost = 0;
    int upgradeMinutes = 0;
    int capacity = 0;
    int guardianId = 0;

    Handle<ObjectHero> guardian;
    TeamGuids defenderGuids;
    std::array<Handle<ObjectHero>, kTeamSize> defenders;

private:
    void readLevelRow();
    void HandleSelfMatrixDefHeros();
};
