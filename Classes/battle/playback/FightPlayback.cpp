/*
 * Runs one phase per call: the markers advance during a short wait, startRound() settles values
 * and deaths and starts the impacts, then the attacks play one by one. endRound() asks the data
 * for another round and either goes back to the wait or stops for good. The phase, the attack
 * index and the current attack carry this from frame to frame.
 */
#include "battle/playback/FightPlayback.h"

#include <algorithm>

#include "battle/BattleData.h"

FightPlayback::FightPlayback(BattleData& data, BattleStage& stage)
    : mData(data), mReport(data.report()), mStage(stage), mBuffs(data, stage) {}

bool FightPlayback::battleUpdate(float dt) {
    if (mReport.expired()) return false;
    switch (mPhase) {
        case Phase::Advancing:
            mWait -= dt;
            mWait > 0 ? advanceMarkers() : startRound();
            break;
        case Phase::Buffs:
            if (mBuffs.buffUpdate(dt)) mPhase = Phase::Attacks;
            break;
        case Phase::Attacks: playAttacks(dt); break;
        case Phase::Over: break;
    }
    return mPhase == Phase::Over;
}

void FightPlayback::advanceMarkers() {
    const double progress = (kRoundWait - mWait) / kRoundWait;
    for (const BattleObject* fighter : mData.getFighters()) {
        // With 0.1 seconds left, two thirds of the step are done: a distance of 50 and a speed of
        // 30 make 70, which is 0.35 of a total of 200.
        const double distance = fighter->GetFightDistance() + fighter->GetAttackSpeed() * progress;
        mStage.moveMarker(*fighter, static_cast<float>(std::clamp(distance / mData.GetTotalDistance(), 0.0, 1.0)));
    }
}

void FightPlayback::startRound() {
    for (BattleObject* fighter : mData.getFighters()) {
        mStage.resetValues(*fighter);
        // Passes over the living and those already marked, so that no corpse is laid twice.
        if (fighter->GetHP() >= 1 || fighter->isDead()) continue;
        fighter->markDead();
        mStage.layCorpse(*fighter);
    }
    mBuffs.start();
    mAttackIndex = 0;
    // Set before the check for attacks, because endRound() has to overwrite it.
    mPhase = Phase::Buffs;
    // A round in which nobody acts does not wait for its effects.
    if (mData.getRoundAttackData().empty()) endRound(false);
}

void FightPlayback::playAttacks(float dt) {
    const auto attacks = mData.getRoundAttackData();
    if (mAttackIndex >= attacks.size()) return endRound(true);

    if (!mAttack) mAttack.emplace(attacks[mAttackIndex], mData, mStage);
    if (!mAttack->attackUpdate(dt)) return;
    mAttack.reset();
    ++mAttackIndex;
}

void FightPlayback::endRound(bool afterAttacks) {
    mWait = kRoundWait;
    mEndedAfterAttacks = afterAttacks;
    mPhase = mData.tickRound() ? Phase::Advancing : Phase::Over;
}
