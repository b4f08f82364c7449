// A normal attack's blow, which may be critical or dodged, and the blow that the target may strike in return.
#pragma once

#include "battle/playback/BattleStage.h"

class NormalHit {
public:
    NormalHit(const cAttackInfo& attack, const BattleObject& attacker, const BattleObject& target, BattleStage& stage)
        : mAttack(attack), mAttacker(attacker), mTarget(target), mStage(stage) {}

    // Takes one step at most. True when the exchange is over and both fighters are at rest.
    bool normalHitUpdate(float dt);

private:
    enum class Step { Ready, Swing, Shoot, Travel, Land, Counter, ShootBack, TravelBack, LandBack, Settle };

    void advance();
    void next(Step step, float wait = 0);
    float shoot(const BattleObject& from, const BattleObject& at);

    const cAttackInfo& mAttack;
    const BattleObject& mAttacker;
    const BattleObject& mTarget;
    BattleStage& mStage;

    Step mStep = Step::Ready;
    float mWait = 0;
};
