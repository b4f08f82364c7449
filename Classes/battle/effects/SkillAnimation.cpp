/*
 * Loads numbered frames from a sheet and plays them on a child sprite. The constructor only shows
 * the first frame; playAnimation() starts the run. From then on the sprite's action changes the
 * frames, while update() measures the same time separately and ends the effect. A looping one is
 * not scheduled, so it stays until somebody else removes it.
 */
#include "battle/effects/SkillAnimation.h"

#include <string>
#include <utility>

#include "battle/EffectParam.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

constexpr int kMaxFrames = 32;
constexpr std::size_t kFrameNumberDigits = 5;
constexpr std::uint32_t kLoopRuns = 1'000;

std::string frameName(std::string_view set, int index) {
    const std::string number = std::to_string(index);
    // Pads to five digits, so 7 becomes 00007. A number of six digits would make the subtraction
    // wrap round; kMaxFrames keeps the index far below that.
    return concat(set, '_', std::string(kFrameNumberDigits - number.size(), '0'), number, ".png");
}

}  // namespace

SpriteFrames createFramesFromPlist(std::string_view name) {
    if (!namesSomething(name)) return {};
    SpriteFrameCache::addSheet(concat(name, ".plist"), concat(name, ".png"));
    return SpriteFrameCache::series(kMaxFrames, [name](int index) { return frameName(name, index); });
}

SkillAnimation::SkillAnimation(SpriteFrames frames, const Options& options)
    : mFrames(std::move(frames)),
      mOptions(options),
      mSprite(addChild(mFrames.empty() ? Sprite::create() : Sprite::create(mFrames.front()))) {
    mSprite->setScale(options.scale);
    setContentSize(mSprite->contentSize() * options.scale);
}

SkillAnimation* SkillAnimation::createWith(SpriteFrames frames, const Options& options) {
    return make<SkillAnimation>(std::move(frames), options);
}

void SkillAnimation::playAnimation() {
    using namespace action;
    mElapsed = 0;
    // Comes before the check for frames, so that an effect without any still leaves or hides once
    // its start delay is over.
    if (!mOptions.loop) scheduleUpdate();
    if (mFrames.empty()) return;

    Action* run = animate(mFrames, mOptions.frameTime);
    mSprite->stopAllActions();
    mSprite->runAction(sequence(delay(mOptions.startDelay), mOptions.loop ? repeat(run, kLoopRuns) : run));
}

void SkillAnimation::update(float dt) {
    mElapsed += dt;
    if (mElapsed < mOptions.startDelay + playingTime()) return;
    unscheduleUpdate();
    if (mOptions.hideAtEnd) return setVisible(false);
    logInfo("------------ remove skill layer");
    removeFromParent();
}
