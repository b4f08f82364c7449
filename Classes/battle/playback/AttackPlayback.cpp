/*
 * Builds all parts of an attack up front, then drives them from attackUpdate(): first the skills
 * together, and the normal hit once they are cleared away. NormalHit keeps references, so the
 * attack record, the fighters and the stage must outlive this object.
 */
#include "battle/playback/AttackPlayback.h"

#include "battle/BattleData.h"

namespace {

bool isNormal(const cAttackInfo& attack) {
    return attack.kind == 0;
}

X_GUID targetOf(const cAttackInfo& attack) {
    if (isNormal(attack) && !attack.target.isNone()) return attack.target;
    return attack.skillAttacks.empty() ? X_GUID{} : attack.skillAttacks.front().mainTarget;
}

}  // namespace

AttackPlayback::AttackPlayback(const cAttackInfo& attack, const BattleData& data, BattleStage& stage) {
    const BattleObject* attacker = data.FindFighterByGUID(attack.attacker);
    const BattleObject* target = data.FindFighterByGUID(targetOf(attack));
    if (!attacker || !target) return;

    for (const cSkillAttack& skill : attack.skillAttacks) mSkills.emplace_back(skill, *attacker, *target, data, stage);
    if (isNormal(attack)) mNormalHit.emplace(attack, *attacker, *target, stage);
}

bool AttackPlayback::attackUpdate(float dt) {
    if (mSkills.empty()) return !mNormalHit || mNormalHit->normalHitUpdate(dt);
    if (skillUpdate(dt)) mSkills.clear();
    return false;
}

bool AttackPlayback::skillUpdate(float dt) {
    bool allOver = true;
    // Not a short-circuiting &&, which would hold back the later skills until the earlier ones are
    // over.
    for (SkillCast& skill : mSkills) allOver &= skill.update(dt);
    return allOver;
}
