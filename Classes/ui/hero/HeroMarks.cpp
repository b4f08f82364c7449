/*
 * Turns a grade into its letter picture, writes a level on a badge, and starts the glow that marks
 * a gained level.
 */
#include "ui/hero/HeroMarks.h"

#include <array>

#include "data/object/ObjectHero.h"
#include "framework/Compose.h"
#include "framework/widget/EffectAnimation.h"

std::string_view gradeLetterPicture(EM_HERO_QUALITY_TYPE quality) {
    static constexpr std::array kLetters{"F.png", "E.png", "D.png", "C.png", "B.png", "A.png"};
    // Grades count from 1, so 1 gives F.png and 6 gives A.png. For 0 the index wraps round to a
    // huge number, and at() throws, as it does for 7.
    return kLetters.at(static_cast<std::size_t>(quality) - 1);
}

void showLevelOn(engine::Node* badge, int level) {
    badge->removeAllChildren();
    addBitmapText(badge, std::to_string(level), "n_heroLv.fnt", badge->contentSize().center());
}

EffectAnimation* playLevelUpGlow(const engine::Node& mark, GlowLength length) {
    EffectAnimation* glow = EffectAnimation::createWith(
        "levelup", {.frames = 30, .scale = 2.2f, .frameDelay = 0.03f, .loop = length == GlowLength::UntilStopped});
    glow->setPosition(mark.position());
    mark.parent()->addChild(glow)->playAnimation();
    return glow;
}
