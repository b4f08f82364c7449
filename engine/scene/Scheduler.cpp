#include "engine/scene/Scheduler.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(Ref& owner, std::string_view key, float interval, TimerCallback callback) {
    timersOf(owner).repeat(key, interval, std::move(callback));
}

void Scheduler::scheduleOnce(Ref& owner, std::string_view key, float delay, TimerCallback callback) {
    timersOf(owner).once(key, delay, std::move(callback));
}

void Scheduler::unschedule(const Ref& owner, std::string_view key) {
    if (Timers* timers = findTimers(owner)) timers->remove(key);
}

void Scheduler::unscheduleAll(const Ref& owner) {
    if (Timers* timers = findTimers(owner)) timers->clear();
}

bool Scheduler::isScheduled(const Ref& owner, std::string_view key) const {
    const Timers* timers = findTimers(owner);
    return timers && timers->contains(key);
}

void Scheduler::update(float dt) {
    dt *= mTimeScale;
    const std::vector<RefPtr<Node>> nodes = collectBusyNodes();
    for (Node* node : nodes) node->advanceActions(dt);
    for (Node* node : nodes) {
        if (node->mRunning && node->mWantsUpdate) node->update(dt);
    }
    for (Node* node : nodes) node->mTimers.advance(dt, node->mRunning);
    advanceOwnedTimers(dt);
}

void Scheduler::reset() {
    for (Node* node : std::exchange(mNodes, {})) {
        if (node) node->mEnlisted = false;
    }
    for (const auto& owned : std::exchange(mOwnedTimers, {})) owned->timers.clear();
    mTimeScale = 1;
}

Timers* Scheduler::findTimers(const Ref& owner) const {
    for (const auto& owned : mOwnedTimers) {
        if (owned->owner == &owner) return &owned->timers;
    }
    return nullptr;
}

Timers& Scheduler::timersOf(Ref& owner) {
    if (Timers* timers = findTimers(owner)) return *timers;
    return mOwnedTimers.emplace_back(std::make_shared<OwnedTimers>(OwnedTimers{&owner, {}}))->timers;
}

std::vector<RefPtr<Node>> Scheduler::collectBusyNodes() {
    std::erase_if(mNodes, [](Node* node) {
        if (!node) return true;
        node->mEnlisted = node->hasWork();
        return !node->mEnlisted;
    });
    std::vector<RefPtr<Node>> nodes;
    nodes.reserve(mNodes.size());
    for (Node* node : mNodes) nodes.emplace_back(node);
    return nodes;
}

void Scheduler::advanceOwnedTimers(float dt) {
    constexpr bool kAlwaysRunning = true;
    for (const auto& owned : std::vector(mOwnedTimers)) {
        if (const RefPtr<Ref> owner = owned->owner.get()) owned->timers.advance(dt, kAlwaysRunning);
    }
    std::erase_if(mOwnedTimers, [](const auto& owned) { return !owned->owner || owned->timers.empty(); });
}

}  // namespace engine
