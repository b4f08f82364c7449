// One attack of a round: all its skills side by side and then, unless it is a skill attack, the normal hit.
#pragma once

#include <optional>
#include <vector>

#include "battle/playback/NormalHit.h"
#include "battle/playback/SkillCast.h"

class BattleData;

class AttackPlayback {
public:
    // An attack by or on somebody who is not in the fight is over at once.
    AttackPlayback(const cAttackInfo& attack, const BattleData& data, BattleStage& stage);

    // True when the attack is over.
    bool attackUpdate(float dt);

private:
    bool skillUpdate(float dt);

    std::vector<SkillCast> mSkills;
    std::optional<NormalHit> mNormalHit;
};
