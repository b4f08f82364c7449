/*
 * Copies a report, brings the copy into range and steps through its rounds. After PrepareData(),
 * each tickRound() gives the fighters their states, and getRoundAttackData() then returns that
 * same round's attacks.
 */
#include "battle/BattleData.h"

#include <algorithm>

namespace {

// A fighter whose position is off the field takes the first one that nobody on its side has.
void placeStrays(BoundedList<cFObjectData, kTeamSize>& team) {
    for (cFObjectData& fighter : team) {
        if (fighter.position >= 0 && fighter.position < static_cast<int>(kTeamSize)) continue;
        // With positions 0, -1 and 1, the stray gets 2. A team has no more members than slots, so
        // the search ends within the field.
        int position = 0;
        while (std::ranges::count(team, position, &cFObjectData::position) > 0) ++position;
        fighter.position = position;
    }
}

// An impact holds the losses of four hits at most. A count below zero plays no hit at all.
void limitHits(cAttackInfo& attack) {
    for (cSkillAttack& skill : attack.skillAttacks) {
        for (cImpactInfo& impact : skill.impacts) {
            // The first hit is not counted here: with four hits, 9 becomes 3, while -1 stays.
            impact.extraHits = std::min(impact.extraHits, static_cast<int>(kMaxImpactHits) - 1);
        }
    }
}

void handOutStates(const BattleObjectPool& pool, BattleSide side, const BoundedList<cFObjectInfo, kTeamSize>& states) {
    for (const cFObjectInfo& state : states) {
        // The search covers one side only, and a state for an unknown fighter is dropped.
        if (BattleObject* fighter = pool.FindFighterByGUID(state.guid, side)) fighter->SetRoundInfo(state);
    }
}

}  // namespace

void BattleData::PrepareData(const cFightInfo* report) {
    if (!report) return;
    mReport = std::make_shared<cFightInfo>(*report);
    placeStrays(mReport->attackers);
    placeStrays(mReport->defenders);
    for (cFightRoundInfo& round : mReport->rounds) std::ranges::for_each(round.attacks, limitHits);

    mRound = 0;
    mPool.PrepareFighter(*mReport);
}

void BattleData::DestroyBattleData() {
    mPool.DestroyBattleData();
    mReport.reset();
    mRound = 0;
}

void BattleData::Rewind() {
    mRound = 0;
    // The same fighter objects stay, so pointers to them survive a replay.
    for (BattleObject* fighter : mPool.fighters()) fighter->CleanUp();
}

bool BattleData::tickRound() {
    if (!mReport || mRound >= std::ssize(mReport->rounds)) return false;
    // The cursor moves past the round, whose index is then mRound - 1.
    const cFightRoundInfo& round = mReport->rounds[mRound++];
    handOutStates(mPool, BattleSide::Attack, round.attackers);
    handOutStates(mPool, BattleSide::Defence, round.defenders);
    return true;
}

std::span<const cAttackInfo> BattleData::getRoundAttackData() const {
    // Zero also covers a missing report, since both are reset together.
    if (mRound == 0) return {};
    return mReport->rounds[mRound - 1].attacks;
}

int BattleData::GetTotalDistance() const {
    return mReport ? std::max(mReport->totalDistance, 1) : 1;
}

bool BattleData::isWin() const {
    return mReport && mReport->result == cFightInfo::kAttackersWon;
}
