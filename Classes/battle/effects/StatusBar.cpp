/*
 * Keeps the wanted length as a fraction and resizes the bar to match. setUpdateLen() leaves the
 * work to update(), which unschedules itself on arrival; setLen() stops that and resizes at once.
 */
#include "battle/effects/StatusBar.h"

#include <algorithm>

#include "engine/draw/NineSliceSprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kWindowWidthsPerSecond = 0.08f;

}  // namespace

StatusBar::StatusBar(std::string_view picture)
    : mBar(addChild(NineSliceSprite::create(picture, Insets{1, 1, 1, 1}))), mFullSize(mBar->contentSize()) {
    mBar->setAnchorPoint(anchor::kLeft);
}

StatusBar* StatusBar::createWith(std::string_view picture) {
    return make<StatusBar>(picture);
}

void StatusBar::setUpdateLen(float fraction) {
    mTarget = std::clamp(fraction, 0.0f, 1.0f);
    scheduleUpdate();
}

void StatusBar::setLen(float fraction) {
    mTarget = std::clamp(fraction, 0.0f, 1.0f);
    unscheduleUpdate();
    mBar->setContentSize({mFullSize.width * mTarget, mFullSize.height});
}

void StatusBar::update(float dt) {
    const float target = mFullSize.width * mTarget;
    const float step = dt * kWindowWidthsPerSecond * winSize().width;
    // Moves by one step at most: from 100 towards 50 with a step of 2 gives 98, and from 51
    // exactly 50. The clamp returns the target itself once it is in reach, so the test for
    // equality below can rely on it.
    const float length = std::clamp(target, mBar->width() - step, mBar->width() + step);
    mBar->setContentSize({length, mFullSize.height});
    if (length == target) unscheduleUpdate();
}
