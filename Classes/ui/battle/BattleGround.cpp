/*
 * Shows the fighters, their corpses and the effects of a fight, and tells the caller how long each
 * thing takes. The constructor gives every fighter an entry in mActors, a figure and a marker on
 * the step bar, and the later calls find both there. Calls that start a movement, an attack or a
 * hit return at once with the time it needs, 0 when there is nothing to wait for, so that the
 * caller can time the next step. Effects of impacts are also listed in mImpactEffects, to be
 * cleared together; those of skills are not.
 */
#include "ui/battle/BattleGround.h"

#include <algorithm>
#include <optional>
#include <set>

#include "battle/BattleData.h"
#include "battle/effects/Heading.h"
#include "battle/effects/SkillAnimation.h"
#include "battle/effects/SkillBullet.h"
#include "battle/effects/SkillLine.h"
#include "core/SoundSystem.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "ui/battle/FieldLayout.h"
#include "ui/battle/FighterFigure.h"
#include "ui/battle/StepBar.h"

using namespace engine;

namespace {

constexpr float kApproachTime = 0.3f;
constexpr float kReturnDelay = 0.3f;
constexpr float kCorpseScale = 2.3f;
// A transformed fighter shrinks to a speck behind the frog, which is inside it and so has to be as much larger.
constexpr float kTransformedScale = 0.1f;

void playSound(std::string_view cell) {
    if (namesSomething(cell)) SoundSystem::playEffect(cell);
}

// The animation comes back already started but without a parent, so the caller has to add it to
// the scene.
SkillAnimation* play(std::string_view frameSet, const SkillAnimation::Options& options) {
    SkillAnimation* animation = SkillAnimation::createWith(createFramesFromPlist(frameSet), options);
    animation->playAnimation();
    return animation;
}

SkillAnimation* playStatus(const Impact& impact, BattleStage::StatusCause cause) {
    return play(impact.GetEffect(), {.scale = impact.GetEffectParam().scale,
                                     .frameTime = impact.GetEffectPlaySpeed(),
                                     .loop = cause == BattleStage::StatusCause::NewRound || !impact.isPlayOnce(),
                                     .hideAtEnd = true});
}

SkillAnimation* playTravelling(int skillId) {
    return play(
        Skill::GetEffect(skillId),
        {.scale = Skill::GetEffectParam(skillId).scale, .frameTime = Skill::GetEffectPlaySpeed(skillId), .loop = true});
}

Point offsetOf(EffectParam param) {
    return windowAt(param.x, param.y);
}

float bulletSpeed(int skillId) {
    // The table gives the speed as a share of the window's height: 1.5 on a window 960 high is
    // 1440.
    return Skill::GetEffectSpeed(skillId) * winSize().height;
}

// An empty result means that the caster strikes from where it stands, and goToCastPosition then
// starts no movement.
std::optional<Point> castSpot(int skillId, const BattleObject& caster, const BattleObject& target) {
    switch (Skill::GetCastPostion(skillId)) {
        case CastPosition::TargetColumn: return field::columnSpotOf(target);
        case CastPosition::BeforeTarget: return field::spotBefore(target, caster);
        case CastPosition::AmidTargetSide: return field::centreOf(target.GetSide());
        default: return std::nullopt;
    }
}

// Decoding a sheet takes longer than a frame, which would show as a stutter at each effect's first use.
void loadEffectsAhead(const cFightInfo& report) {
    // Sets, because the same skills and impacts recur from round to round, and each needs to be
    // looked up only once. The names are gathered in a set as well, since different ids may share
    // a sheet.
    std::set<int> skills;
    std::set<int> impacts;
    const auto noteImpacts = [&impacts](const auto& list) {
        for (const auto& impact : list) impacts.insert(impact.impactId);
    };
    // Professions join the same set as the skills, so their effects are found through the same
    // Skill calls.
    for (const cFObjectData& fighter : report.attackers) skills.insert(fighter.profession);
    for (const cFObjectData& fighter : report.defenders) skills.insert(fighter.profession);
    for (const cFightRoundInfo& round : report.rounds) {
        for (const cFObjectInfo& state : round.attackers) noteImpacts(state.impacts);
        for (const cFObjectInfo& state : round.defenders) noteImpacts(state.impacts);
        for (const cAttackInfo& attack : round.attacks) {
            for (const cSkillAttack& skill : attack.skillAttacks) {
                skills.insert(skill.skillId);
                noteImpacts(skill.impacts);
            }
        }
    }

    std::set<std::string> frameSets;
    for (const int id : skills) {
        frameSets.insert({Skill::GetCastEffect(id), Skill::GetEffect(id), Skill::GetBeHurtEffect(id)});
    }
    for (const int id : impacts) frameSets.insert({Impact(id).GetEffect(), Impact(id).GetHitEffect()});
    for (const std::string& name : frameSets) {
        const SpriteFrames frames = createFramesFromPlist(name);
        // A name that yields no frames is passed over, as front() needs at least one.
        if (!frames.empty()) frames.front().texture->decodeAhead();
    }
}

}  // namespace

BattleGround::BattleGround(Node& view, const BattleData& data)
    : mField(view), mStepBar(mField.addChild(make<StepBar>())) {
    // If the report is already gone, only the loading ahead is left out; the field is built just
    // the same.
    if (const auto report = data.report().lock()) loadEffectsAhead(*report);
    // A fight opens on full bars; a field built once it is under way shows them as the fight has left them.
    const bool underWay = data.GetcurRound() > 1;
    for (const BattleObject* fighter : data.getFighters()) {
        FighterFigure* figure = mField.addChild(make<FighterFigure>(*fighter));
        // Has to be stored before layCorpse is called below, since that looks the fighter up with
        // at(), which throws when there is no entry.
        mActors[fighter] = {figure, mStepBar->addMarker(*fighter)};
        if (underWay) figure->showValues();
        // The fight may have got past a fighter's death before this field was built.
        if (fighter->isDead()) layCorpse(*fighter);
    }
}

void BattleGround::moveMarker(Fighter& fighter, float fraction) {
    mActors.at(&fighter).marker->setPosition(mStepBar->getStepBarPos(fraction));
}

void BattleGround::resetValues(Fighter& fighter) {
    figureOf(fighter).resetValues(fighter);
}

void BattleGround::layCorpse(Fighter& fighter) {
    const Actor& actor = mActors.at(&fighter);
    // The hidden figure doubles as the sign that the death has been shown, so a second call
    // returns before it adds another corpse.
    if (!actor.figure->isVisible()) return;
    actor.figure->setVisible(false);
    actor.marker->setVisible(false);
    addPicture(&mField, "zhp_shiti.png", actor.figure->position(), {.scale = field::bodyScale() * kCorpseScale});
}

void BattleGround::clearImpactEffects() {
    // The exchange empties the member in the same step, so a later call cannot remove these
    // effects a second time.
    for (Node* effect : std::exchange(mImpactEffects, {})) effect->removeFromParent();
    // Undoes the shrinking by a transformation, whose frog has just gone with its effect. A
    // transformation still in force must be shown again through showStatus.
    for (const auto& [fighter, actor] : mActors) actor.figure->setScale(1);
}

void BattleGround::showStatus(const Impact& impact, Fighter& fighter, StatusCause cause) {
    FighterFigure& figure = figureOf(fighter);
    Node* effect = addImpactEffect(figure, playStatus(impact, cause), offsetOf(impact.GetEffectParam()));
    if (impact.GetType() == ImpactType::Transformation) {
        // The frog hangs on the effect, which hangs on the figure, so their scales multiply: with
        // body and effect scales of 1 it gets 10, and inside the figure's 0.1 it appears at 1.
        addPicture(effect, "zhp_qingwa.png", {}, {.scale = field::bodyScale() / kTransformedScale});
        figure.setScale(kTransformedScale);
    }
    playSound(impact.GetEffectSound());
}

void BattleGround::showSideStatus(const Impact& impact, BattleSide side, StatusCause cause) {
    addImpactEffect(mField, playStatus(impact, cause), field::centreOf(side));
    // Unlike showStatus, this sounds only for a new round and stays silent for other causes.
    if (cause == StatusCause::NewRound) playSound(impact.GetEffectSound());
}

float BattleGround::showImpactHit(const Impact& impact, Fighter& fighter, float delay) {
    const EffectParam param = impact.GetHitEffectParam();
    SkillAnimation* effect = play(
        impact.GetHitEffect(),
        {.scale = param.scale, .frameTime = impact.GetHitEffectPlaySpeed(), .hideAtEnd = true, .startDelay = delay});
    playSound(impact.GetHitEffectSound());
    return addImpactEffect(figureOf(fighter), effect, offsetOf(param))->playingTime();
}

// The parent is either a figure, and then the effect moves and shrinks with it, or the field
// itself for an effect on a whole side. Either way the effect is listed for clearImpactEffects.
SkillAnimation* BattleGround::addImpactEffect(Node& parent, SkillAnimation* effect, Point at) {
    effect->setPosition(at);
    mImpactEffects.emplace_back(effect);
    return parent.addChild(effect, field::kEffectZ);
}

bool BattleGround::isMoving(Fighter& fighter) const {
    // Counts any action on the figure, so the pause before the jump in returnToSlot is movement
    // too.
    return figureOf(fighter).numberOfRunningActions() > 0;
}

void BattleGround::setInFront(Fighter& fighter, bool inFront) {
    figureOf(fighter).setZOrder(inFront ? field::kCasterZ : 0);
}

// Only starts the run and returns its duration; the caster arrives 0.3 later, so the attack has to
// wait that long.
float BattleGround::goToCastPosition(int skillId, Fighter& caster, Fighter& target) {
    const std::optional<Point> spot = castSpot(skillId, caster, target);
    if (!spot) return 0;
    figureOf(caster).runAction(action::moveTo(kApproachTime, *spot));
    return kApproachTime;
}

void BattleGround::returnToSlot(Fighter& caster) {
    // The caster does not walk back: it waits out the delay and is then put on its slot in one
    // step.
    figureOf(caster).runAction(action::sequence(action::delay(kReturnDelay), action::place(field::slotOf(caster))));
}

// Returns 0 for a skill without visuals, the length of the motion when there is no cast effect,
// and otherwise the longer of the two, so that neither is cut short.
float BattleGround::skillAttack(int skillId, Fighter& caster) {
    if (!Skill::hasVisuals(skillId)) return 0;
    FighterFigure& figure = figureOf(caster);
    figure.actionAttack();
    if (!namesSomething(Skill::GetCastEffect(skillId))) return FighterFigure::kMotionTime;

    EffectParam param = Skill::GetShotEffectParam(skillId);
    SkillAnimation* effect = play(Skill::GetCastEffect(skillId),
                                  {.scale = param.scale, .frameTime = Skill::GetShotEffectPlaySpeed(skillId)});
    // A defender's effect is turned by half a circle and its vertical offset mirrored, so 0.05
    // above the figure becomes 0.05 below. The horizontal offset stays.
    if (!caster.isAttackSide()) {
        param.y = -param.y;
        effect->setRotation(180);
    }
    mField.addChild(effect, field::kEffectZ)->setPosition(figure.position() + offsetOf(param));
    playSound(Skill::GetShotEffectSound(skillId));
    return std::max(FighterFigure::kMotionTime, effect->playingTime());
}

// Gives one time per target, in the order of the targets, counted from the launch. Lines and
// skills without a travelling effect leave it at 0, which means a hit at once.
std::vector<float> BattleGround::launch(int skillId, Fighter& caster, std::span<Fighter* const> targets) {
    playSound(Skill::GetEffectSound(skillId));
    const Point from = figureOf(caster).position();
    std::vector<float> hitTimes;
    for (Fighter* target : targets) {
        const Point to = figureOf(*target).position();
        // The reference points into the vector and holds only until the next emplace_back, which
        // may move the elements.
        float& hitTime = hitTimes.emplace_back(0);
        switch (Skill::GetEffectType(skillId)) {
            case TravelEffect::Line: stretchLine(skillId, to, from); break;
            case TravelEffect::Bullet: hitTime = shootBullet(skillId, from, to); break;
            case TravelEffect::Piercing:
                // One projectile serves all targets. It flies in the first target's column to the
                // window's edge, to the top if that target stands higher than the caster and
                // otherwise to the bottom.
                if (target == targets.front()) shootBullet(skillId, from, {to.x, to.y > from.y ? winSize().height : 0});
                // Each target is hit according to its own distance: at a speed of 1440, one 720
                // away is hit after 0.5.
                hitTime = SkillBullet::timeToFly((to - from).length(), bulletSpeed(skillId));
                break;
            default: break;
        }
    }
    return hitTimes;
}

void BattleGround::stretchLine(int skillId, Point from, Point to) {
    SkillAnimation* beam = playTravelling(skillId);
    mField.addChild(SkillLine::createWith(from, to, beam, beam->playingTime(), kPointsUp), field::kEffectZ)
        ->setPosition(offsetOf(Skill::GetEffectParam(skillId)));
}

float BattleGround::shootBullet(int skillId, Point from, Point to) {
    auto* bullet = SkillBullet::createWith(from, to, bulletSpeed(skillId), playTravelling(skillId), kPointsUp, skillId);
    return mField.addChild(bullet, field::kEffectZ)->flightTime();
}

// Timed like skillAttack, but the effect is neither turned nor mirrored for either side.
float BattleGround::skillBeHit(int skillId, Fighter& target) {
    if (!Skill::hasVisuals(skillId)) return 0;
    FighterFigure& figure = figureOf(target);
    figure.actionBeHit();
    if (!namesSomething(Skill::GetBeHurtEffect(skillId))) return FighterFigure::kMotionTime;

    const EffectParam param = Skill::GetHitEffectParam(skillId);
    SkillAnimation* effect = play(Skill::GetBeHurtEffect(skillId),
                                  {.scale = param.scale, .frameTime = Skill::GetHitEffectPlaySpeed(skillId)});
    mField.addChild(effect, field::kEffectZ)->setPosition(figure.position() + offsetOf(param));
    playSound(Skill::GetHitEffectSound(skillId));
    return std::max(FighterFigure::kMotionTime, effect->playingTime());
}

void BattleGround::callOut(FightTipKind word, Fighter& fighter) {
    addTip(FightTips::createWith(word), figureOf(fighter).position());
}

void BattleGround::bloodTips(Fighter& fighter, int value, float delay) {
    if (value == 0) return;
    FighterFigure& figure = figureOf(fighter);
    // The loss has to be booked before hasHp is asked, since that decides whether the fighter
    // falls.
    figure.loseHp(value);
    if (!figure.hasHp()) layCorpse(fighter);
    // layCorpse only hides the figure, so its position still tells where the number belongs.
    addTip(FightTips::createWith(FightTipKind::Hp, value, delay), figure.position() + windowAt(0, 0.05f));
}

void BattleGround::magicTips(Fighter& fighter, int value, float delay) {
    if (value == 0) return;
    addTip(FightTips::createWith(FightTipKind::Mp, value, delay), figureOf(fighter).position());
    magicUpdate(fighter, value);
}

// Changes the figure's value without a number floating up; magicTips shows the number and then
// comes through here.
void BattleGround::magicUpdate(Fighter& fighter, int value) {
    if (value != 0) figureOf(fighter).loseMp(value);
}

void BattleGround::addTip(FightTips* tip, Point at) {
    // Tips are children of the field and not of the figure, so they stay visible when a fighter's
    // figure is hidden by its death.
    mField.addChild(tip, field::kTipZ)->setPosition(at);
}
