// Offers each touch to the handlers that are visible and lie inside the front node, lowest priority first.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/touch/TouchHandler.h"

namespace engine {

class TouchDispatcher {
public:
    static TouchDispatcher& instance();
    void reset();

    // Of handlers with equal priority, the one added last comes first. One that swallows hides the touches it claims
    // from those after it.
    void addHandler(Node& node, TouchHandler& handler, int priority, bool swallows);
    void removeHandler(const Node& node);

    // Only proper descendants of the front node get touches; without one, nothing does.
    Node* frontNode() const { return mFrontNode; }
    void setFrontNode(Node* node) { mFrontNode = node; }
    // The nodes that a touch would be offered to now, in order.
    std::vector<Node*> reachableNodes() const;

    // The host's input, in design points.
    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    void wheel(Point location, float notches);

private:
    struct Entry {
        WeakRef<Node> node;
        TouchHandler* handler = nullptr;
        int priority = 0;
        bool swallows = false;
        bool claimed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    using Phase = void (TouchHandler::*)(const Touch&);

    TouchDispatcher() = default;
    Entries fiterHandler() const;
    void tellClaimants(Phase phase, Point location);
    void finish(Phase phase, Point location);

    Entries mEntries;
    WeakRef<Node> mFrontNode;
    Touch mTouch;
    bool mFingerDown = false;
};

}  // namespace engine
