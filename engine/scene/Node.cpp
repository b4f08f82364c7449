#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

}  // namespace

struct Node::RunningAction {
    RefPtr<Action> action;
    int tag;
    Playback playback;
    // Started in its first frame, so that it begins from wherever the node has been put by then.
    Action::Step step;
};

Node::Node() = default;

Node::~Node() {
    for (Node* child : mChildren) child->mParent = nullptr;
}

Node* Node::create() {
    return make<Node>();
}

void Node::setPosition(Point position) {
    mPosition = position;
}

void Node::setContentSize(Size size) {
    mContentSize = size;
}

void Node::setVisible(bool visible) {
    mVisible = visible;
}

bool Node::isVisibleTransfer(bool selfOnly) const {
    return mVisible && (selfOnly || !mParent || mParent->isVisibleTransfer(false));
}

bool Node::isChildTransfer(const Node* ancestor) const {
    return mParent && (mParent == ancestor || mParent->isChildTransfer(ancestor));
}

void Node::attachChild(Node& child, int z, Tag tag) {
    if (&child == this || isChildTransfer(&child)) {
        logError("A node cannot be added below itself");
        return;
    }
    while (child.mParent) child.removeFromParent(false);
    child.mParent = this;
    child.mZOrder = z;
    child.mArrival = nextArrival();
    if (tag.value != Tag::kNone) child.mTag = tag.value;
    insertInOrder(&child);
    if (mRunning) child.enter();
}

void Node::insertInOrder(RefPtr<Node> child) {
    const auto place =
        std::ranges::upper_bound(mChildren, child->mZOrder, {}, [](const Node* other) { return other->mZOrder; });
    mChildren.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->mParent != this) return;
    ReleasePool::keep(*child);
    child->leave();
    // Its exit may have moved it elsewhere, or removed it already.
    if (child->mParent && child->mParent != this) return;
    if (cleanup) child->cleanup();
    child->mParent = nullptr;
    std::erase_if(mChildren, [child](const Node* other) { return other == child; });
}

void Node::removeChildByTag(Tag tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : std::vector(mChildren)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (mParent) mParent->removeChild(this, cleanup);
}

Node* Node::findChild(Tag tag) const {
    if (tag.value == Tag::kNone) return nullptr;
    const auto found = std::ranges::find(mChildren, tag.value, [](const Node* child) { return child->mTag; });
    return found == mChildren.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    mZOrder = z;
    if (!mParent) return;
    RefPtr<Node> self = this;
    std::erase_if(mParent->mChildren, [this](const Node* sibling) { return sibling == this; });
    mParent->insertInOrder(std::move(self));
}

Transform Node::placement(float horizontalScale) const {
    Transform result{horizontalScale, 0, 0, mScale.y, 0, 0};
    if (mRotation != 0) {
        const float sine = std::sin(mRotation * kRadiansPerDegree);
        const float cosine = std::cos(mRotation * kRadiansPerDegree);
        result = result.then({cosine, -sine, sine, cosine, 0, 0});
    }
    const Point pivot = contentSize().at(mAnchor.x, mAnchor.y);
    const Point shift = (mPlacedByCorner ? mPosition + pivot : mPosition) - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Transform Node::nodeToParent() const {
    return placement(mScale.x);
}

Transform Node::nodeToWorld() const {
    return mParent ? nodeToParent().then(mParent->nodeToWorld()) : nodeToParent();
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorld().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorld().inverted().apply(world);
}

Rect Node::boundingBox() const {
    return nodeToParent().apply(Rect{Point{}, contentSize()});
}

Rect Node::worldBox() const {
    return nodeToWorld().apply(Rect{Point{}, contentSize()});
}

bool Node::containsWorldPoint(Point world) const {
    return Rect{Point{}, contentSize()}.contains(convertToNodeSpace(world));
}

std::optional<Rect> Node::clipRect() const {
    return std::nullopt;
}

bool Node::isClippedAt(Point world) const {
    if (const auto clip = clipRect(); clip && !nodeToWorld().apply(*clip).contains(world)) return true;
    return mParent && mParent->isClippedAt(world);
}

Rect Node::unclippedWorldBox() const {
    Rect box = worldBox();
    for (const Node* node = this; node; node = node->mParent) {
        if (const auto clip = node->clipRect()) box = box.intersection(node->nodeToWorld().apply(*clip));
    }
    return box;
}

Action* Node::runAction(Action* action, Tag tag) {
    if (!action) return nullptr;
    mActions.push_back(std::make_shared<RunningAction>(RunningAction{action, tag.value, {*this}, {}}));
    enlist();
    return action;
}

template <class Predicate>
void Node::stopActionsIf(Predicate matches) {
    // The copy puts off the destruction of whatever the actions captured until the list is in order again.
    const auto before = mActions;
    for (const auto& running : before) running->playback.stopped = matches(*running);
    std::erase_if(mActions, [](const auto& running) { return running->playback.stopped; });
}

void Node::stopActionByTag(Tag tag) {
    stopActionsIf([tag](const RunningAction& running) { return running.tag == tag.value; });
}

void Node::stopAllActions() {
    stopActionsIf([](const RunningAction&) { return true; });
}

Action* Node::getActionByTag(Tag tag) const {
    const auto found = std::ranges::find(mActions, tag.value, &RunningAction::tag);
    return found == mActions.end() ? nullptr : (*found)->action.get();
}

void Node::advanceActions(float dt) {
    for (const auto& running : std::vector(mActions)) {
        if (!mRunning) return;
        if (running->playback.stopped) continue;
        if (!running->step) running->step = running->action->start(running->playback);
        if (running->step(dt)) std::erase(mActions, running);
    }
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    mTimers.repeat(key, interval, std::move(callback));
    enlist();
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    mTimers.once(key, delay, std::move(callback));
    enlist();
}

void Node::unschedule(std::string_view key) {
    mTimers.remove(key);
}

bool Node::isScheduled(std::string_view key) const {
    return mTimers.contains(key);
}

void Node::scheduleUpdate() {
    mWantsUpdate = true;
    enlist();
}

void Node::unscheduleUpdate() {
    mWantsUpdate = false;
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    mTimers.clear();
}

bool Node::hasWork() const {
    return mRunning && (mWantsUpdate || !mActions.empty() || !mTimers.empty());
}

void Node::enlist() {
    if (mEnlisted || !hasWork()) return;
    mEnlisted = true;
    Director::instance().scheduler().mNodes.emplace_back(this);
}

void Node::enter() {
    if (mRunning) return;
    const bool isRoot = !mParent;
    onEnter();
    // It may have been taken out of the scene before it counted as running.
    if (!isRoot && !(mParent && mParent->mRunning)) leave();
}

void Node::leave() {
    if (!mRunning || mLeaving) return;
    mLeaving = true;
    onExit();
    mLeaving = false;
}

void Node::onEnter() {
    mRunning = true;
    enlist();
    for (Node* child : std::vector(mChildren)) {
        if (mRunning && child->mParent == this) child->enter();
    }
}

void Node::onExit() {
    mRunning = false;
    for (Node* child : std::vector(mChildren)) {
        if (child->mParent == this) child->leave();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : std::vector(mChildren)) child->cleanup();
}

void Node::update(float) {}

void Node::visit(const Canvas& canvas) {
    if (!mVisible) return;
    const float facing = mTurn == 0 ? 1 : std::cos(mTurn * kRadiansPerDegree);
    Canvas inside = canvas.within(placement(mScale.x * facing));
    if (const auto clip = clipRect(); clip && !inside.clipTo(*clip)) return;
    const Canvas own = inside.tinted(mColor, mOpacity).blended(mBlend);
    if (mCascading) inside = inside.tinted(mColor, mOpacity);

    auto child = mChildren.begin();
    for (; child != mChildren.end() && (*child)->mZOrder < 0; ++child) (*child)->visit(inside);
    if (own.opacity() > 0) draw(own);
    for (; child != mChildren.end(); ++child) (*child)->visit(inside);
}

void Node::draw(const Canvas&) {}

}  // namespace engine
