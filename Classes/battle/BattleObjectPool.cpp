/*
 * Builds both sides from a report and finds fighters by side or GUID. The lists it returns are new
 * vectors of plain pointers, valid until the next PrepareFighter() or DestroyBattleData().
 */
#include "battle/BattleObjectPool.h"

#include <algorithm>

namespace {

BattleObject* findIn(const std::vector<BattleObject*>& fighters, X_GUID guid) {
    const auto found = std::ranges::find(fighters, guid, &BattleObject::GetGUID);
    return found == fighters.end() ? nullptr : *found;
}

}  // namespace

void BattleObjectPool::PrepareFighter(const cFightInfo& report) {
    DestroyBattleData();
    addSide(BattleSide::Attack, report.attackers, false);
    // Defenders take their pictures from the monster table unless the report calls them heroes.
    addSide(BattleSide::Defence, report.defenders, !report.defendersAreHeroes);
}

void BattleObjectPool::addSide(BattleSide side, const BoundedList<cFObjectData, kTeamSize>& team, bool monsters) {
    // The index starts at 0 for each side, so it is unique only together with the side.
    for (int index = 0; const cFObjectData& data : team) {
        mFighters.emplace_back(std::make_unique<BattleObject>(side, index++))->SetData(data, monsters);
    }
}

std::vector<BattleObject*> BattleObjectPool::fighters(BattleSide side) const {
    std::vector<BattleObject*> team = fighters();
    // Removing the other side keeps the report's order.
    std::erase_if(team, [&](const BattleObject* fighter) { return fighter->GetSide() != side; });
    return team;
}

BattleObject* BattleObjectPool::FindFighterByGUID(X_GUID guid) const {
    return findIn(fighters(), guid);
}

BattleObject* BattleObjectPool::FindFighterByGUID(X_GUID guid, BattleSide side) const {
    return findIn(fighters(side), guid);
}
