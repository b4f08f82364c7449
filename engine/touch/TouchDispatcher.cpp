#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/touch/Keyboard.h"

namespace engine {

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::reset() {
    *this = TouchDispatcher();
    Keyboard::dismiss();
}

void TouchDispatcher::addHandler(Node& node, TouchHandler& handler, int priority, bool swallows) {
    removeHandler(node);
    const auto place = std::ranges::find_if(mEntries, [&](const auto& entry) { return entry->priority >= priority; });
    mEntries.insert(place, std::make_shared<Entry>(Entry{&node, &handler, priority, swallows}));
}

void TouchDispatcher::removeHandler(const Node& node) {
    std::erase_if(mEntries, [&](const auto& entry) {
        // A dispatch in progress may still hold the entry, and skips it once it has no node.
        if (entry->node.get() == &node) entry->node.reset();
        return !entry->node;
    });
}

std::vector<Node*> TouchDispatcher::reachableNodes() const {
    std::vector<Node*> nodes;
    for (const auto& entry : fiterHandler()) nodes.push_back(entry->node);
    return nodes;
}

void TouchDispatcher::touchBegan(Point location) {
    touchCancelled();
    Keyboard::dismiss();
    mTouch = {location, location, location};
    mFingerDown = true;

    for (const auto& entry : fiterHandler()) {
        const RefPtr<Node> node = entry->node.get();
        if (!node || node->isClippedAt(location)) continue;
        entry->claimed = entry->handler->onTouchBegan(mTouch);
        if (entry->claimed && entry->swallows) break;
    }
}

void TouchDispatcher::touchMoved(Point location) {
    if (mFingerDown && location != mTouch.location) tellClaimants(&TouchHandler::onTouchMoved, location);
}

void TouchDispatcher::touchEnded(Point location) {
    finish(&TouchHandler::onTouchEnded, location);
}

void TouchDispatcher::touchCancelled() {
    finish(&TouchHandler::onTouchCancelled, mTouch.location);
}

void TouchDispatcher::wheel(Point location, float notches) {
    if (mFingerDown) return;
    for (const auto& entry : fiterHandler()) {
        const RefPtr<Node> node = entry->node.get();
        if (node && !node->isClippedAt(location) && entry->handler->onWheel(location, notches)) break;
    }
}

TouchDispatcher::Entries TouchDispatcher::fiterHandler() const {
    Entries passed;
    for (const auto& entry : mEntries) {
        const Node* node = entry->node;
        if (node && node->isVisibleTransfer(false) && node->isChildTransfer(mFrontNode)) passed.push_back(entry);
    }
    return passed;
}

void TouchDispatcher::tellClaimants(Phase phase, Point location) {
    mTouch.previous = std::exchange(mTouch.location, location);
    for (const auto& entry : fiterHandler()) {
        const RefPtr<Node> node = entry->node.get();
        if (!node || !entry->claimed) continue;
        entry->claimed = mFingerDown;
        (entry->handler->*phase)(mTouch);
        if (entry->swallows) break;
    }
}

void TouchDispatcher::finish(Phase phase, Point location) {
    if (!std::exchange(mFingerDown, false)) return;
    tellClaimants(phase, location);

    // A claimant that the filter now keeps out would otherwise stay pressed, or go on repeating.
    for (const auto& entry : Entries(mEntries)) {
        const RefPtr<Node> node = entry->node.get();
        if (node && std::exchange(entry->claimed, false)) entry->handler->onTouchLost(mTouch);
    }
}

}  // namespace engine
