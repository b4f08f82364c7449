/*
 * Adds one child, a number or a word, and starts its action at once, while the node itself stays
 * hidden. The delay is counted twice, by the action and by update(), and both must agree for the
 * movement to begin as the tip appears. update() also removes the tip 0.8 seconds after the delay.
 */
#include "battle/effects/FightTips.h"

#include <cstdint>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace engine::action;

namespace {

constexpr float kShowTime = 0.8f;

}  // namespace

FightTips::FightTips(FightTipKind kind, int value, float delay) : mDelay(delay) {
    switch (kind) {
        case FightTipKind::Hp: addNumber(value, value < 0 ? "n_green.fnt" : "n_red.fnt"); break;
        case FightTipKind::Mp: addNumber(value, "n_blue.fnt"); break;
        case FightTipKind::Critical: addWord("bigAttack.png"); break;
        case FightTipKind::Dodge: addWord("dodgeText.png"); break;
        case FightTipKind::Combo: addWord("doubleAttack.png"); break;
        case FightTipKind::Counter: addWord("fightBack.png"); break;
    }
    setVisible(false);
    scheduleUpdate();
}

FightTips* FightTips::createWith(FightTipKind kind, int value, float delay) {
    return make<FightTips>(kind, value, delay);
}

void FightTips::addNumber(int loss, std::string_view font) {
    // Widened first, because the lowest int has no positive counterpart. A loss of 120 gives -120
    // with its own minus sign, and a loss of -30 gives 30, which needs the plus.
    const std::int64_t gain = -std::int64_t{loss};
    addChild(BitmapLabel::create(concat(gain < 0 ? "" : "+", gain), font))
        ->runAction(sequence(delay(mDelay), scaleBy(0.09f, 2.2f), delay(0.03f), scaleTo(0.09f, 1)));
}

void FightTips::addWord(std::string_view picture) {
    addChild(Sprite::create(picture))->runAction(sequence(delay(mDelay), moveBy(kShowTime, winSize().at(0, 0.1f))));
}

void FightTips::update(float dt) {
    mElapsed += dt;
    setVisible(mElapsed > mDelay);
    if (mElapsed > mDelay + kShowTime) removeFromParent();
}
