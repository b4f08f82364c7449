// What a node implements to be offered touches. There is one finger.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// In design points, y up.
struct Touch {
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    // True claims the touch: only then do its other phases follow.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    // The touch finished while the node was hidden or covered, and so it heard of neither end.
    virtual void onTouchLost(const Touch& touch) { onTouchCancelled(touch); }

    // Positive notches turn the wheel away from the user. True keeps them from the handlers behind.
    virtual bool onWheel(Point /*location*/, float /*notches*/) { return false; }
};

}  // namespace engine
