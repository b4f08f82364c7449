/*
 * Mirrors the player's wood base from the server's record and fills in the rest from the level's
 * table row. HandleData replaces level, stock and defenders, then rebuilds the guardian and the
 * defending team from them. Two of the countdowns come separately through setCountdowns, and Tick
 * runs all three down.
 */
#include "data/activity/SelfWoodData.h"

#include <algorithm>
#include <cstdint>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/Countdown.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "server/Common/Packets/Wood/WoodPackets.h"

void SelfWoodData::HandleData(const cMyWoodData* record) {
    if (!record) return;
    level = record->level;
    storedWood = record->storedWood;
    upgrading = record->upgradeSeconds > 0;
    upgradeCountdown = countdownFromSeconds(record->upgradeSeconds);
    defenderGuids = record->defenders;

    // The order matters: the row supplies guardianId, and the guardian must be registered before
    // the defenders are looked up by GUID, since it may be one of them.
    readLevelRow();
    guardian = prepareGuardian(guardianId, level);
    HandleSelfMatrixDefHeros();
}

void SelfWoodData::setCountdowns(int robCooldownSeconds, int protectionSeconds) {
    robCooldown = countdownFromSeconds(robCooldownSeconds);
    protectionTime = countdownFromSeconds(protectionSeconds);
}

// The upgrading flag is left alone when its countdown ends; the next record from the server
// settles it.
void SelfWoodData::Tick(unsigned elapsed) {
    countDown(upgradeCountdown, elapsed);
    countDown(robCooldown, elapsed);
    countDown(protectionTime, elapsed);
}

bool SelfWoodData::HeroIsDefWood(const ObjectHero* hero) const {
    if (!hero) return false;
    // The guardian is matched by table id, so another hero of that kind counts too; the defenders
    // are matched by GUID, and empty places are skipped.
    return hero->GetTableID() == guardianId || std::ranges::any_of(defenders, [&](const ObjectHero* defender) {
               return defender && defender->GetGUID() == hero->GetGUID();
           });
}

X_GUID SelfWoodData::guardianGuid(int heroId) {
    return X_GUID(static_cast<std::uint64_t>(std::int64_t{heroId}));
}

ObjectHero* SelfWoodData::prepareGuardian(int heroId, int baseLevel) {
    auto* hero = objectManager().create<ObjectHero>(guardianGuid(heroId));
    if (hero) setUpGuardian(*hero, heroId, baseLevel);
    return hero;
}

void SelfWoodData::setUpGuardian(ObjectHero& hero, int heroId, int baseLevel) {
    // The hero is marked as having server data only if the table id was accepted; the level is set
    // either way.
    if (hero.SetTableID(heroId)) hero.markHasServerData();
    hero.SetLevel(baseLevel);
}

void SelfWoodData::readLevelRow() {
    const Row row = findRow(TableId::Wood, level);
    // For a level without a row the values of the previous one stay, guardianId among them.
    if (!row) return;
    production = row.integer(Wood::Production);
    upgradePlayerLevel = row.integer(Wood::PlayerLevel);
    upgradeCost = row.integer(Wood::UpgradeCost);
    upgradeMinutes = row.integer(Wood::UpgradeMinutes);
    capacity = row.integer(Wood::Capacity);
    guardianId = row.integer(Wood::Guardian);
}

// The guardian is registered under its identity like any hero, so it is found the same way.
void SelfWoodData::HandleSelfMatrixDefHeros() {
    defenders = objectManager().createTeam(defenderGuids);
}
