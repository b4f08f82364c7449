// One skill of an attack: the caster steps up and casts, something may travel, and each target is hit as it arrives.
#pragma once

#include <map>

#include "battle/playback/BattleStage.h"

class BattleData;

class SkillCast {
public:
    SkillCast(const cSkillAttack& skill, const BattleObject& caster, const BattleObject& mainTarget,
              const BattleData& data, BattleStage& stage)
        : mSkill(skill), mCaster(caster), mMainTarget(mainTarget), mData(data), mStage(stage) {}

    // Takes one step at most. True while the skill is over and both fighters are at rest.
    bool update(float dt);

private:
    enum class Step { Approach, Cast, Launch, Travel, Hit, Settle };

    void cast();
    void launch();
    void hitTargetsReached(float dt);
    void hit(const cImpactInfo& record, const cImpactInfo::Change& change, const BattleObject& target);

    const cSkillAttack& mSkill;
    const BattleObject& mCaster;
    const BattleObject& mMainTarget;
    const BattleData& mData;
    BattleStage& mStage;

    Step mStep = Step::Approach;
    float mWait = 0;
    // The seconds until each target is hit. It is hit once, by the first impact that names it.
    std::map<const BattleObject*, float> mHitTimes;
    float mHitDuration = 0;
};
