/*
 * Plays a numbered series of sheet frames on one child sprite, while a clock of its own decides
 * when the effect is over. playAnimation() starts the action and sets the clock back to 0;
 * update() counts up to totalTime() and then hides or removes the node. onEnter() schedules the
 * same update, so an effect that does not loop goes away even if playAnimation() was not called.
 */
#include "framework/widget/EffectAnimation.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"

namespace action = engine::action;
using engine::concat;

namespace {

// A loop is a long but finite repeat: 30 frames of 0.03 seconds take 0.9 seconds a run, so 900
// seconds in all.
constexpr std::uint32_t kLoopRuns = 1'000;

}  // namespace

EffectAnimation::EffectAnimation(std::string_view name, const Options& options)
    : mOptions(options),
      mFrames(getAnimationFramesArray(name, options.frames)),
      mSprite(addChild(engine::Sprite::create())) {
    if (!mFrames.empty()) mSprite->setFrame(mFrames.front());
    mSprite->setScale(options.scale);
    setAnchorPoint(engine::anchor::kBottomLeft);
    setContentSize(mSprite->contentSize() * options.scale);
}

EffectAnimation* EffectAnimation::createWith(std::string_view name, const Options& options) {
    return engine::make<EffectAnimation>(name, options);
}

engine::SpriteFrames EffectAnimation::getAnimationFramesArray(std::string_view name, int frames) {
    engine::SpriteFrameCache::addSheet(concat(name, ".plist"), concat(name, ".png"));
    return engine::SpriteFrameCache::series(frames, [name](int index) { return concat(name, index, ".png"); });
}

void EffectAnimation::playAnimation() {
    engine::Action* run = action::animate(mFrames, mOptions.frameDelay);
    if (mOptions.loop) run = action::repeat(run, kLoopRuns);
    // A replay must not leave the previous run working on the same sprite.
    mSprite->stopAllActions();
    mSprite->runAction(action::sequence(action::delay(mOptions.delay), run));
    mElapsed = 0;
    // For an effect that hid itself at the end of its last run.
    setVisible(true);
    scheduleUpdate();
}

void EffectAnimation::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void EffectAnimation::update(float dt) {
    mElapsed += dt;
    // A delay of 0.5 and 10 frames of 0.1 seconds end after 1.5 seconds. A loop goes on until a
    // stop is requested, and an earlier request waits for that time.
    if (mElapsed < totalTime() || (mOptions.loop && !mStopRequested)) return;
    unscheduleUpdate();
    // A stopped loop leaves the scene even with hideAtEnd set.
    if (mOptions.hideAtEnd && !mOptions.loop) {
        stopAllActions();
        setVisible(false);
    } else {
        removeFromParent();
    }
}

float EffectAnimation::totalTime() const {
    return mOptions.delay + static_cast<float>(mFrames.size()) * mOptions.frameDelay;
}
