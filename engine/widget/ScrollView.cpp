/*
 * Moves a container under a fixed window as a small state machine: a touch goes from Held to
 * Dragging to Gliding, while a wheel turn or a list on its way back is Travelling. The handlers
 * choose the motion, update advances it, and start schedules updates only while there is one.
 * Offsets set here go through moveContainer, so onScrolled hears of them.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 7;  // a finger never lands quite still
constexpr float kOverscrollResistance = 0.4f;
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kFriction = 3.5f;  // the glide's speed falls by a factor of e this often in a second
constexpr float kFrictionPastTheEnd = 35;
constexpr float kStopSpeed = 30;
constexpr float kBounceSeconds = 0.15f;
constexpr float kPointsPerNotch = 70;

}  // namespace

ScrollView::ScrollView() : Touchable({.priority = kPriority, .swallows = false}) {
    mContainer = addChild(Node::create());
    mContainer->setAnchorPoint(anchor::kBottomLeft);
}

ScrollView* ScrollView::create() {
    return make<ScrollView>();
}

void ScrollView::setContainer(Node* container) {
    removeChild(mContainer);
    mContainer = addChild(container);
    mContainer->setAnchorPoint(anchor::kBottomLeft);
    setContentOffset({});
}

void ScrollView::setContentOffset(Point offset) {
    // Stopped before the move, so that a motion begun by onScrolled isn't undone.
    start(Motion::None);
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    // Also keeps travel from dividing by zero.
    if (seconds <= 0) return setContentOffset(offset);
    mTravelFrom = contentOffset();
    mTravelTo = offset;
    mTravelTime = seconds;
    mTravelled = 0;
    start(Motion::Travelling);
}

Point ScrollView::minContainerOffset() const {
    return {width() - mContainer->width(), height() - mContainer->height()};
}

Point ScrollView::restingOffset(Point offset) const {
    const Point least = minContainerOffset();
    // The order of min and max decides where a short list goes. In a view of 300, a container of
    // 200 has a least offset of 100: across, the outer min gives 0, the left; upright, the outer
    // max gives 100, the top. A container of 500 rests anywhere from -200 to 0.
    if (mDirection == Direction::Horizontal) return {std::min(std::max(offset.x, least.x), 0.0f), offset.y};
    return {offset.x, std::max(std::min(offset.y, 0.0f), least.y)};
}

std::optional<Rect> ScrollView::clipRect() const {
    return Rect{{}, viewSize()};
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    mVelocity = {};
    mDraggedThisFrame = {};
    start(Motion::Held);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Point from = touch.previous;
    if (mMotion == Motion::Held) {
        if (alongAxis(touch.location - touch.start).length() < kDragThreshold) return;
        // Counts from the first contact, so the distance spent on the threshold isn't lost and the
        // content catches up with the finger.
        from = touch.start;
    }
    start(Motion::Dragging);

    Point movement = alongAxis(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    if (restingOffset(contentOffset()) != contentOffset()) movement = movement * kOverscrollResistance;
    moveContainer(contentOffset() + movement);
    mDraggedThisFrame += movement;
}

void ScrollView::onTouchEnded(const Touch&) {
    if (mMotion == Motion::Dragging) {
        start(Motion::Gliding);
    } else if (mMotion == Motion::Held) {
        // The touch may have caught the list past its end, and it still has to go back.
        settle();
    }
}

void ScrollView::onTouchCancelled(const Touch&) {
    settle();
}

bool ScrollView::onWheel(Point location, float notches) {
    if (!containsWorldPoint(location)) return false;
    // Quick notches add up from the target: two of them go 140 points, unless an end is nearer,
    // however far the first has got.
    const Point from = mMotion == Motion::Travelling ? mTravelTo : contentOffset();
    const float distance = notches * kPointsPerNotch;
    setContentOffsetInDuration(restingOffset(from + alongAxis({distance, -distance})), kBounceSeconds);
    return true;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (mMotion == Motion::Dragging) measureSpeed(dt);
    // This may settle into Travelling, which then takes its first step in the same update.
    if (mMotion == Motion::Gliding) glide(dt);
    if (mMotion == Motion::Travelling) travel(dt);
}

Point ScrollView::alongAxis(Point movement) const {
    return mDirection == Direction::Horizontal ? Point{movement.x, 0} : Point{0, movement.y};
}

void ScrollView::moveContainer(Point offset) {
    mContainer->setPosition(offset);
    onScrolled();
}

void ScrollView::start(Motion motion) {
    mMotion = motion;
    if (motion == Motion::None) {
        unscheduleUpdate();
    } else {
        scheduleUpdate();
    }
}

void ScrollView::measureSpeed(float dt) {
    // Each frame closes half the gap to the latest speed: from rest, 10 points in 0.02 s make 250,
    // and the same again 375. Clearing the sum lets a finger that stops count as 0, so a pause
    // before lifting weakens the fling.
    mVelocity += (std::exchange(mDraggedThisFrame, {}) / dt - mVelocity) * kSpeedSmoothing;
}

void ScrollView::glide(float dt) {
    const bool pastTheEnd = restingOffset(contentOffset()) != contentOffset();
    // The exponential gives the same slowing over a second whatever the frame rate.
    mVelocity = mVelocity * std::exp(-dt * (pastTheEnd ? kFrictionPastTheEnd : kFriction));
    moveContainer(contentOffset() + mVelocity * dt);
    if (mVelocity.length() < kStopSpeed) settle();
}

void ScrollView::travel(float dt) {
    mTravelled += dt;
    if (mTravelled >= mTravelTime) return setContentOffset(mTravelTo);
    moveContainer(mTravelFrom + (mTravelTo - mTravelFrom) * (mTravelled / mTravelTime));
}

void ScrollView::settle() {
    const Point rest = restingOffset(contentOffset());
    setContentOffsetInDuration(rest, rest == contentOffset() ? 0 : kBounceSeconds);
}

}  // namespace engine
