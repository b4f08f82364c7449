/*
 * Moves the bar towards a target a little on each update. setProgressValue() stores the run and
 * either schedules update() or finishes at once; both ways end in finishRun(), which stops the
 * updates and sets the exact target. The bar's own percentage is the only record of progress, so a
 * new run starts from wherever the bar stands.
 */
#include "framework/widget/ProgressView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/ProgressTimer.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kFull = engine::ProgressTimer::kFull;
// Percentage points a second, for each point of the window's width.
constexpr float kSpeed = 0.3f;

}  // namespace

ProgressView::ProgressView(std::string_view picture) : mBar(addChild(engine::ProgressTimer::create(picture))) {
    setAnchorPoint(engine::anchor::kLeft);
    mBar->setAnchorPoint(engine::anchor::kLeft);
}

ProgressView* ProgressView::createProgress(std::string_view picture) {
    return engine::make<ProgressView>(picture);
}

float ProgressView::percentage() const {
    return mBar->percentage();
}

void ProgressView::setProgressValue(float target, int laps, ProgressIdenType direction, bool animate) {
    // Callers divide by a limit from the tables, which may be 0.
    mTarget = std::isnan(target) ? 0 : std::clamp(target, 0.0f, kFull);
    mLaps = laps;
    mDirection = direction;
    if (animate) {
        scheduleUpdate();
    } else {
        finishRun();
    }
}

void ProgressView::update(float dt) {
    const bool up = mDirection == ProgressIdenType::Up;
    float value = percentage();
    // A lap is counted off at the end of the bar, which then restarts from the other end. Upwards
    // from 80 to 30 with one lap, the bar fills, starts again at 0 and stops at 30.
    if (mLaps > 0 && (up ? value >= kFull : value <= 0)) {
        --mLaps;
        value = up ? 0 : kFull;
    }
    // A window 1000 wide gives 300 percentage points a second, so 3 for a step of 0.01 seconds.
    const float step = dt * engine::winSize().width * kSpeed;
    value += up ? step : -step;
    // With no laps left, an upward run to a target below the present value ends at its first
    // update.
    if (mLaps <= 0 && (up ? value >= mTarget : value <= mTarget)) return finishRun();
    mBar->setPercentage(value);
}

void ProgressView::finishRun() {
    unscheduleUpdate();
    mBar->setPercentage(mTarget);
}
