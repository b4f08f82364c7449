/*
 * Draws one fighter at its slot and keeps its own copy of the hit and magic points, apart from the
 * bars that display them. resetValues changes the numbers alone, showValues brings the bars into
 * line, and losses change both together. The motions turn and scale the whole figure, so card,
 * level and bars move with the body.
 */
#include "ui/battle/FighterFigure.h"

#include <algorithm>
#include <string>

#include "battle/BattleObject.h"
#include "battle/effects/StatusBar.h"
#include "data/rules/GameHelper.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"
#include "ui/battle/FieldLayout.h"

using namespace engine;
using namespace engine::action;

namespace {

enum class Motion { Shake };

}  // namespace

FighterFigure::FighterFigure(const BattleObject& fighter) {
    setPosition(field::slotOf(fighter));
    Sprite* body = addPicture(this, fighter.GetBody(), {}, {.scale = field::bodyScale()});
    // Raises the body by a tenth of its drawn height: 300 high at scale 0.4 gives 12.
    body->setPositionY(field::bodyScale() * body->height() * 0.1f);

    const Sprite* frame = addPicture(this, GameHelper::GetHeroFighterColorById(fighter.GetColor()), {}, {.z = -1});
    addLevelIcon(*frame, fighter.GetLevel());
    addBars();
    resetValues(fighter);
}

void FighterFigure::addLevelIcon(const Node& frame, int level) {
    Sprite* icon = addPicture(this, "hero_level_icon.png", frame.contentSize().at(-0.4f, 0.4f), {.scale = 0.7f});
    addBitmapText(icon, std::to_string(level), "n_heroLv.fnt", icon->contentSize().center());
}

void FighterFigure::addBars() {
    Sprite* frame = addPicture(this, "statusBarFrame.png", windowAt(0, -0.057f));
    const Size size = frame->contentSize();
    mHp.bar = addAt(frame, StatusBar::createWith("bloodBar.png"), size.at(0.14f, 0.61f), {.anchor = anchor::kLeft});
    mMp.bar = addAt(frame, StatusBar::createWith("magicBar.png"), size.at(0.14f, 0.38f), {.anchor = anchor::kLeft});
}

void FighterFigure::actionAttack() {
    setRotation(0);
    // The two factors cancel out, 1.25 times 0.8 being 1, so the figure ends at the size it
    // started from.
    runAction(sequence(scaleBy(0.15f, 1.25f), delay(0.3f), scaleBy(0.15f, 0.8f)));
}

void FighterFigure::actionBeHit() {
    // Two shakes at once could leave the figure askew.
    stopActionByTag(Motion::Shake);
    // A shake stopped halfway leaves its tilt behind, and the turns below are relative. They add
    // up to zero, so they must start from upright.
    setRotation(0);
    runAction(sequence(rotateBy(0.1f, 10), rotateBy(0.1f, -10), rotateBy(0.07f, 5), rotateBy(0.07f, -5)),
              Motion::Shake);
}

void FighterFigure::resetValues(const BattleObject& fighter) {
    mHp = {mHp.bar, fighter.GetHP(), fighter.GetMaxHP()};
    mMp = {mMp.bar, fighter.GetMP(), fighter.GetMaxMP()};
}

void FighterFigure::showValues() {
    mHp.show();
    mMp.show();
}

void FighterFigure::Meter::lose(int loss) {
    // The value is not clamped: 30 less 50 gives -20, which hides the bar, and a later gain counts
    // from -20.
    value -= loss;
    bar->setVisible(value >= 1);
    bar->setUpdateLen(fraction());
}

void FighterFigure::Meter::show() const {
    bar->setVisible(value >= 1);
    bar->setLen(fraction());
}

float FighterFigure::Meter::fraction() const {
    // A maximum of 0 is taken as 1, which avoids a division by zero. 45 of 180 gives 0.25.
    return static_cast<float>(value) / static_cast<float>(std::max(maximum, 1));
}
