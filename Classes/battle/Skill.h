// The look and sound of a skill, from Skill.tab. An id without a row gives empty texts and zeros.
#pragma once

#include <string>

#include "battle/EffectParam.h"

// In both, any other value means the same as the first.
enum class CastPosition { InPlace = 0, TargetColumn = 1, BeforeTarget = 2, AmidTargetSide = 3 };
enum class TravelEffect { None = 0, Line = 1, Bullet = 2, Piercing = 3 };

class Skill {
public:
    Skill() = delete;

    static std::string GetDesc(int skillId);
    static int GetEffectLogicType(int skillId);
    // False for the skills that show neither a cast nor a hit.
    static bool hasVisuals(int skillId);

    // The cast. Play speeds are seconds per frame.
    static CastPosition GetCastPostion(int skillId);
    static int GetCastAction(int skillId);
    static std::string GetCastEffect(int skillId);
    static std::string GetShotEffectSound(int skillId);
    static EffectParam GetShotEffectParam(int skillId);
    static float GetShotEffectPlaySpeed(int skillId);

    // What travels from the caster to the targets.
    static TravelEffect GetEffectType(int skillId);
    static std::string GetEffect(int skillId);
    static std::string GetEffectSound(int skillId);
    static EffectParam GetEffectParam(int skillId);
    static float GetEffectPlaySpeed(int skillId);
    // Window heights a second.
    static float GetEffectSpeed(int skillId);

    // The hit.
    static int GetBeHurtAction(int skillId);
    static std::string GetBeHurtEffect(int skillId);
    static std::string GetHitEffectSound(int skillId);
    static EffectParam GetHitEffectParam(int skillId);
    static float GetHitEffectPlaySpeed(int skillId);
};
