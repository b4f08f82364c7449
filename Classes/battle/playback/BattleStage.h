// All that the playback of a fight can have shown. The playback decides what happens and when; the stage knows where
// everything stands and how it looks and sounds. What takes time returns its seconds.
#pragma once

#include <span>
#include <vector>

#include "battle/BattleObject.h"
#include "battle/Skill.h"
#include "battle/effects/FightTips.h"

class BattleStage {
public:
    using Fighter = const BattleObject;

    // Status effects that are first shown by a skill are silent over a whole side, and loop only if they last.
    enum class StatusCause { NewRound, Skill };

    virtual ~BattleStage() = default;

    // The fraction is of the step bar.
    virtual void moveMarker(Fighter& fighter, float fraction) = 0;
    // Counts on from the HP and MP that the report gives for this round.
    virtual void resetValues(Fighter& fighter) = 0;
    virtual void layCorpse(Fighter& fighter) = 0;

    // Takes away the effects of these three, and undoes transformations.
    virtual void clearImpactEffects() = 0;
    virtual void showStatus(const Impact& impact, Fighter& fighter, StatusCause cause) = 0;
    virtual void showSideStatus(const Impact& impact, BattleSide side, StatusCause cause) = 0;
    virtual float showImpactHit(const Impact& impact, Fighter& fighter, float delay) = 0;

    virtual bool isMoving(Fighter& fighter) const = 0;
    virtual void setInFront(Fighter& fighter, bool inFront) = 0;
    virtual float goToCastPosition(int skillId, Fighter& caster, Fighter& target) = 0;
    virtual void returnToSlot(Fighter& caster) = 0;

    virtual float skillAttack(int skillId, Fighter& caster) = 0;
    // Sends whatever travels on its way, and returns when it reaches each of the targets.
    virtual std::vector<float> launch(int skillId, Fighter& caster, std::span<Fighter* const> targets) = 0;
    virtual float skillBeHit(int skillId, Fighter& target) = 0;

    virtual void callOut(FightTipKind word, Fighter& fighter) = 0;
    // The values are losses, and 0 does nothing. The last one shows no number.
    virtual void bloodTips(Fighter& fighter, int value, float delay) = 0;
    virtual void magicTips(Fighter& fighter, int value, float delay) = 0;
    virtual void magicUpdate(Fighter& fighter, int value) = 0;
};
