// Owns the fighters of both sides, in the order of the report.
#pragma once

#include <memory>
#include <vector>

#include "battle/BattleObject.h"

class BattleObjectPool {
public:
    // Replaces the fighters, so handles to those of an earlier fight go null.
    void PrepareFighter(const cFightInfo& report);
    void DestroyBattleData() { mFighters.clear(); }

    // The attack side first.
    std::vector<BattleObject*> fighters() const { return pointersTo(mFighters); }
    std::vector<BattleObject*> fighters(BattleSide side) const;
    BattleObject* FindFighterByGUID(X_GUID guid) const;
    BattleObject* FindFighterByGUID(X_GUID guid, BattleSide side) const;

private:
    void addSide(BattleSide side, const BoundedList<cFObjectData, kTeamSize>& team, bool monsters);

    std::vector<std::unique_ptr<BattleObject>> mFighters;
};
