// The fight being played back: its own copy of the server's report, the fighters, and a cursor over the rounds.
// Positions and hit counts in the copy are brought into range, so the playback can use them as indexes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/BattleObjectPool.h"

class BattleData {
public:
    void PrepareData(const cFightInfo* report);
    void DestroyBattleData();
    // Back to before the first round, with everybody alive, for a replay.
    void Rewind();

    // Expires with the fighters: when the fight is destroyed, or the next report takes its place.
    std::weak_ptr<const cFightInfo> report() const { return mReport; }

    // Prepares the next round; false when there is none.
    bool tickRound();
    // The number of rounds prepared so far.
    int GetcurRound() const { return mRound; }
    // The attacks of the round last prepared. Ask again each frame: the next report replaces them.
    std::span<const cAttackInfo> getRoundAttackData() const;

    // The attack side first.
    std::vector<BattleObject*> getFighters() const { return mPool.fighters(); }
    std::vector<BattleObject*> getFighters(BattleSide side) const { return mPool.fighters(side); }
    BattleObject* FindFighterByGUID(X_GUID guid) const { return mPool.FindFighterByGUID(guid); }

    // The length of the step bar, at least 1.
    int GetTotalDistance() const;
    bool isWin() const;

private:
    BattleObjectPool mPool;
    std::shared_ptr<cFightInfo> mReport;
    int mRound = 0;
};
