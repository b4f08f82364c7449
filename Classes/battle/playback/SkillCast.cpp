/*
 * Takes one skill from the walk to the target until caster and main target rest again, one step
 * per update. launch() fills mHitTimes with the seconds until each target is reached, and the Hit
 * step counts them down and strikes whoever is due. An empty mHitTimes is what ends that step, so
 * every entry has to be removed in the end.
 */
#include "battle/playback/SkillCast.h"

#include <algorithm>

#include "battle/BattleData.h"

namespace {

constexpr float kTimeBetweenHits = 0.25f;

// Each once, in the order of the fight's lists.
std::vector<const BattleObject*> targetsOf(const cSkillAttack& skill, const BattleData& data) {
    std::vector<const BattleObject*> targets;
    for (const BattleObject* fighter : data.getFighters()) {
        const X_GUID guid = fighter->GetGUID();
        const auto aimsAtIt = [guid](const cImpactInfo& impact) {
            return std::ranges::count(impact.targets, guid) > 0;
        };
        // The second test drops a fighter whose GUID leads to somebody else. hitTargetsReached()
        // looks targets up by GUID, so an entry for such a fighter would stay in mHitTimes and the
        // cast would not end.
        if (std::ranges::any_of(skill.impacts, aimsAtIt) && data.FindFighterByGUID(guid) == fighter) {
            targets.push_back(fighter);
        }
    }
    return targets;
}

}  // namespace

bool SkillCast::update(float dt) {
    mWait -= dt;
    if (mWait > 0) return false;
    switch (mStep) {
        case Step::Approach:
            mStage.setInFront(mCaster, true);
            mWait = mStage.goToCastPosition(mSkill.skillId, mCaster, mMainTarget);
            mStep = Step::Cast;
            break;
        case Step::Cast:
            cast();
            // cast() sets no wait, so the launch follows on the next update.
            mStep = Step::Launch;
            break;
        case Step::Launch:
            launch();
            mStep = Step::Travel;
            break;
        case Step::Travel: mStep = Step::Hit; break;
        case Step::Hit:
            hitTargetsReached(dt);
            if (!mHitTimes.empty()) break;
            mStage.returnToSlot(mCaster);
            mWait = mHitDuration;
            mStep = Step::Settle;
            break;
        case Step::Settle:
            if (mStage.isMoving(mCaster) || mStage.isMoving(mMainTarget)) break;
            mStage.setInFront(mCaster, false);
            return true;
    }
    return false;
}

void SkillCast::cast() {
    mStage.skillAttack(mSkill.skillId, mCaster);
    if (std::ranges::any_of(mSkill.impacts, [](const cImpactInfo& impact) { return impact.extraHits > 0; })) {
        mStage.callOut(FightTipKind::Combo, mCaster);
    }
    mStage.magicUpdate(mCaster, mSkill.mpCost);
}

void SkillCast::launch() {
    const std::vector<const BattleObject*> targets = targetsOf(mSkill, mData);
    const std::vector<float> times = mStage.launch(mSkill.skillId, mCaster, targets);
    for (std::size_t i = 0; i < targets.size(); ++i) mHitTimes[targets[i]] = times[i];
}

void SkillCast::hitTargetsReached(float dt) {
    mHitDuration = 0;
    for (auto& [target, time] : mHitTimes) time -= dt;

    for (const cImpactInfo& record : mSkill.impacts) {
        for (std::size_t i = 0; i < record.targets.size(); ++i) {
            const BattleObject* target = mData.FindFighterByGUID(record.targets[i]);
            const auto pending = mHitTimes.find(target);
            // Skips unknown fighters, those not yet reached and those already struck. As the entry
            // goes with the first hit, a target named in two records takes only the first.
            if (pending == mHitTimes.end() || pending->second > 0) continue;
            // Erased before hit(), which may clear mHitTimes and so make the iterator invalid.
            mHitTimes.erase(pending);
            hit(record, record.changes[i], *target);
        }
    }
}

void SkillCast::hit(const cImpactInfo& record, const cImpactInfo::Change& change, const BattleObject& target) {
    constexpr auto kCause = BattleStage::StatusCause::Skill;
    if (const Impact impact(record.impactId); namesSomething(impact.GetEffect())) {
        if (impact.GetType() == ImpactType::WholeSide) {
            mStage.showSideStatus(impact, mMainTarget.GetSide(), kCause);
            // The side's effect stands for all targets at once: those still waiting are dropped,
            // and no numbers or hit motion follow.
            mHitTimes.clear();
            return;
        }
        mStage.showStatus(impact, target, kCause);
    }
    // Two extra hits make three blows, at 0, 0.25 and 0.5 seconds, so change.hp needs one entry
    // more than extraHits.
    for (int blow = 0; blow <= record.extraHits; ++blow) {
        mStage.bloodTips(target, change.hp[blow], static_cast<float>(blow) * kTimeBetweenHits);
    }
    mStage.magicTips(target, change.mp, 0);
    mHitDuration = mStage.skillBeHit(mSkill.skillId, target);
}
