// The stage on which a fight is played: both teams and the step bar, and every effect, number and sound among them.
#pragma once

#include <map>
#include <vector>

#include "battle/playback/BattleStage.h"
#include "engine/scene/Node.h"

class BattleData;
class FighterFigure;
class SkillAnimation;
class StepBar;

class BattleGround final : public BattleStage {
public:
    // Everything goes straight into the view, so that effects and numbers lie over its buttons too.
    BattleGround(engine::Node& view, const BattleData& data);

    void moveMarker(Fighter& fighter, float fraction) override;
    void resetValues(Fighter& fighter) override;
    void layCorpse(Fighter& fighter) override;

    void clearImpactEffects() override;
    void showStatus(const Impact& impact, Fighter& fighter, StatusCause cause) override;
    void showSideStatus(const Impact& impact, BattleSide side, StatusCause cause) override;
    float showImpactHit(const Impact& impact, Fighter& fighter, float delay) override;

    bool isMoving(Fighter& fighter) const override;
    void setInFront(Fighter& fighter, bool inFront) override;
    float goToCastPosition(int skillId, Fighter& caster, Fighter& target) override;
    void returnToSlot(Fighter& caster) override;

    float skillAttack(int skillId, Fighter& caster) override;
    std::vector<float> launch(int skillId, Fighter& caster, std::span<Fighter* const> targets) override;
    float skillBeHit(int skillId, Fighter& target) override;

    void callOut(FightTipKind word, Fighter& fighter) override;
    void bloodTips(Fighter& fighter, int value, float delay) override;
    void magicTips(Fighter& fighter, int value, float delay) override;
    void magicUpdate(Fighter& fighter, int value) override;

private:
    struct Actor {
        engine::RefPtr<FighterFigure> figure;
        engine::RefPtr<engine::Node> marker;
    };

    FighterFigure& figureOf(Fighter& fighter) const { return *mActors.at(&fighter).figure; }
    SkillAnimation* addImpactEffect(engine::Node& parent, SkillAnimation* effect, engine::Point at);
    void addTip(FightTips* tip, engine::Point at);

    void stretchLine(int skillId, engine::Point from, engine::Point to);
    float shootBullet(int skillId, engine::Point from, engine::Point to);

    engine::Node& mField;
    engine::RefPtr<StepBar> mStepBar;
    std::map<Fighter*, Actor> mActors;
    // They stay until the next round opens.
    std::vector<engine::RefPtr<engine::Node>> mImpactEffects;
};
