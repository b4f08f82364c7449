// Plays a fight round by round, from the round that its data has prepared: the markers advance, the impacts on the
// fighters take effect, and the attacks follow one another.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "battle/playback/AttackPlayback.h"
#include "battle/playback/BuffPhase.h"

class BattleData;

class FightPlayback {
public:
    // The data must have a round prepared.
    FightPlayback(BattleData& data, BattleStage& stage);

    // Once a frame. True when the last round is over; a fight whose data is gone just stands still.
    bool battleUpdate(float dt);
    // Whether the last round closed with its attacks, rather than with its impacts because it had no attacks.
    bool endedAfterAttacks() const { return mPhase == Phase::Over && mEndedAfterAttacks; }

private:
    enum class Phase { Advancing, Buffs, Attacks, Over };

    static constexpr float kRoundWait = 0.3f;

    void advanceMarkers();
    void startRound();
    void playAttacks(float dt);
    void endRound(bool afterAttacks);

    BattleData& mData;
    std::weak_ptr<const cFightInfo> mReport;
    BattleStage& mStage;

    Phase mPhase = Phase::Advancing;
    float mWait = kRoundWait;
    BuffPhase mBuffs;
    std::size_t mAttackIndex = 0;
    std::optional<AttackPlayback> mAttack;
    bool mEndedAfterAttacks = false;
};
