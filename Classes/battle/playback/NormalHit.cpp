/*
 * Walks a fixed chain of steps. advance() acts for the current step, and next() names the
 * following one with the seconds to wait before it; normalHitUpdate() does the waiting. A counter
 * repeats shot, flight and landing with the fighters' roles exchanged, and cannot be countered in
 * turn.
 */
#include "battle/playback/NormalHit.h"

#include <array>

namespace {

// The profession number serves as the id of the normal attack's skill, so profession 2 reads skill
// row 2.
int normalSkillOf(const BattleObject& fighter) {
    return fighter.GetProfession();
}

}  // namespace

bool NormalHit::normalHitUpdate(float dt) {
    mWait -= dt;
    if (mWait > 0) return false;
    if (mStep == Step::Settle) return !mStage.isMoving(mAttacker) && !mStage.isMoving(mTarget);
    advance();
    return false;
}

void NormalHit::advance() {
    switch (mStep) {
        case Step::Ready: return next(Step::Swing);
        case Step::Swing:
            // The returned seconds are dropped, so the shot leaves on the next update. The counter
            // below does wait for its swing.
            mStage.skillAttack(normalSkillOf(mAttacker), mAttacker);
            if (mAttack.critical) mStage.callOut(FightTipKind::Critical, mAttacker);
            return next(Step::Shoot);
        case Step::Shoot: return next(Step::Travel, shoot(mAttacker, mTarget));
        case Step::Travel: return next(Step::Land);
        case Step::Land:
            next(Step::Counter, mStage.skillBeHit(normalSkillOf(mAttacker), mTarget));
            if (!mAttack.hit) mStage.callOut(FightTipKind::Dodge, mTarget);
            return mStage.bloodTips(mTarget, mAttack.damage, 0);
        case Step::Counter:
            // Leaves step and wait as they are, so the question is asked again each update until
            // the target is at rest.
            if (mStage.isMoving(mTarget)) return;
            if (!mAttack.counter) return next(Step::Settle);
            next(Step::ShootBack, mStage.skillAttack(normalSkillOf(mTarget), mTarget));
            return mStage.callOut(FightTipKind::Counter, mTarget);
        case Step::ShootBack: return next(Step::TravelBack, shoot(mTarget, mAttacker));
        case Step::TravelBack: return next(Step::LandBack);
        case Step::LandBack:
            next(Step::Settle, mStage.skillBeHit(normalSkillOf(mTarget), mAttacker));
            return mStage.bloodTips(mAttacker, mAttack.counterDamage, 0);
        case Step::Settle: return;
    }
}

void NormalHit::next(Step step, float wait) {
    mStep = step;
    mWait = wait;
}

// Of the travelling effects, a normal attack has only the bullet.
float NormalHit::shoot(const BattleObject& from, const BattleObject& at) {
    const int skillId = normalSkillOf(from);
    if (Skill::GetEffectType(skillId) != TravelEffect::Bullet || !namesSomething(Skill::GetEffect(skillId))) return 0;
    return mStage.launch(skillId, from, std::array{&at}).front();
}
