/*
 * Looks up a skill's row by its id on every call and reads the column that the getter stands for.
 * The class keeps no state, so the calls may come in any order. hasVisuals() alone combines two
 * columns, through two of the other getters.
 */
#include "battle/Skill.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"

namespace {

Row rowOf(int skillId) {
    return findRow(TableId::Skill, skillId);
}

// Skills of these logic types are seen only through their hit effect.
bool isQuiet(int logicType) {
    return logicType == 1 || logicType == 3;
}

}  // namespace

std::string Skill::GetDesc(int skillId) {
    return rowOf(skillId).text(SkillColumn::Description);
}

int Skill::GetEffectLogicType(int skillId) {
    return rowOf(skillId).integer(SkillColumn::LogicType);
}

bool Skill::hasVisuals(int skillId) {
    // The hit effect is read only for quiet skills. Logic type 1 without a hit effect gives false,
    // while type 2 gives true whatever the hit effect. So does an id without a row, whose logic
    // type is 0.
    return !isQuiet(GetEffectLogicType(skillId)) || namesSomething(GetBeHurtEffect(skillId));
}

CastPosition Skill::GetCastPostion(int skillId) {
    // The number is not checked against the enum: a 7 in the table comes out as 7, so compare with
    // the named values and let the rest fall to InPlace.
    return static_cast<CastPosition>(rowOf(skillId).integer(SkillColumn::CastPosition));
}

int Skill::GetCastAction(int skillId) {
    return rowOf(skillId).integer(SkillColumn::CastAction);
}

std::string Skill::GetCastEffect(int skillId) {
    return rowOf(skillId).text(SkillColumn::CastEffect);
}

std::string Skill::GetShotEffectSound(int skillId) {
    return rowOf(skillId).text(SkillColumn::CastEffectSound);
}

EffectParam Skill::GetShotEffectParam(int skillId) {
    return EffectParam::read(rowOf(skillId), SkillColumn::CastEffectScale);
}

float Skill::GetShotEffectPlaySpeed(int skillId) {
    return rowOf(skillId).real(SkillColumn::CastEffectFrameTime);
}

TravelEffect Skill::GetEffectType(int skillId) {
    return static_cast<TravelEffect>(rowOf(skillId).integer(SkillColumn::EffectType));
}

std::string Skill::GetEffect(int skillId) {
    return rowOf(skillId).text(SkillColumn::Effect);
}

std::string Skill::GetEffectSound(int skillId) {
    return rowOf(skillId).text(SkillColumn::EffectSound);
}

EffectParam Skill::GetEffectParam(int skillId) {
    return EffectParam::read(rowOf(skillId), SkillColumn::EffectScale);
}

float Skill::GetEffectPlaySpeed(int skillId) {
    return rowOf(skillId).real(SkillColumn::EffectFrameTime);
}

float Skill::GetEffectSpeed(int skillId) {
    // SkillBullet counts in points, so multiply by the window height first: 0.5 in a window 640
    // high is 320 points a second.
    return rowOf(skillId).real(SkillColumn::EffectSpeed);
}

int Skill::GetBeHurtAction(int skillId) {
    return rowOf(skillId).integer(SkillColumn::HitAction);
}

std::string Skill::GetBeHurtEffect(int skillId) {
    return rowOf(skillId).text(SkillColumn::HitEffect);
}

std::string Skill::GetHitEffectSound(int skillId) {
    return rowOf(skillId).text(SkillColumn::HitEffectSound);
}

EffectParam Skill::GetHitEffectParam(int skillId) {
    return EffectParam::read(rowOf(skillId), SkillColumn::HitEffectScale);
}

float Skill::GetHitEffectPlaySpeed(int skillId) {
    return rowOf(skillId).real(SkillColumn::HitEffectFrameTime);
}
