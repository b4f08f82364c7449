// A window on a larger container, which the finger drags and flings. Its own content size is that of the window; the
// content offset is the container's position in it, so it is 0 at the left and bottom and negative elsewhere.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/touch/Touchable.h"

namespace engine {

class ScrollView : public Touchable<Layer> {
public:
    enum class Direction { Horizontal, Vertical };
    // It does not swallow, so the buttons inside see the touch too.
    static constexpr int kPriority = 0;

    ScrollView();
    static ScrollView* create();

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Direction direction() const { return mDirection; }
    void setDirection(Direction direction) { mDirection = direction; }

    // What scrolls; its content size is the length of the list. There is an empty one at first.
    Node* container() const { return mContainer; }
    void setContainer(Node* container);

    Point contentOffset() const { return mContainer->position(); }
    // Both end any movement under way.
    void setContentOffset(Point offset);
    void setContentOffsetInDuration(Point offset, float seconds);
    // The offset that shows the container's top and right.
    Point minContainerOffset() const;
    void scrollToTop() { setContentOffset({0, minContainerOffset().y}); }
    // The nearest offset at which the list can rest. A short list rests at the top, or at the left.
    Point restingOffset(Point offset) const;

    std::optional<Rect> clipRect() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, float notches) override;
    void update(float dt) override;

protected:
    // The content offset has been set, by whatever means.
    virtual void onScrolled() {}

private:
    enum class Motion { None, Held, Dragging, Gliding, Travelling };

    Point alongAxis(Point movement) const;
    void moveContainer(Point offset);
    void start(Motion motion);
    void measureSpeed(float dt);
    void glide(float dt);
    void travel(float dt);
    void settle();

    RefPtr<Node> mContainer;
    Direction mDirection = Direction::Vertical;
    Motion mMotion = Motion::None;
    Point mVelocity;
    Point mDraggedThisFrame;
    Point mTravelFrom;
    Point mTravelTo;
    float mTravelTime = 0;
    float mTravelled = 0;
};

}  // namespace engine
