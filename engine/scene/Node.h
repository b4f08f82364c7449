// An element of the scene graph: a placed, scaled and rotated box that owns its children, actions and timers.
// A removed node stays alive until the end of the frame, so any callback may remove any node.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

namespace engine {

class Action;
class Canvas;

// A number or an enumerator that marks a node or an action.
struct Tag {
    static constexpr int kNone = -1;
    int value = kNone;

    constexpr Tag() = default;
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    constexpr Tag(T tag) : value(static_cast<int>(tag)) {}
};

class Node : public Ref {
public:
    Node();
    ~Node() override;
    static Node* create();

    // Where the anchor point lies in the parent's space.
    Point position() const { return mPosition; }
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    void setPositionX(float x) { setPosition(x, mPosition.y); }
    void setPositionY(float y) { setPosition(mPosition.x, y); }

    // In fractions of the content size: the corner for a plain node, the centre for whatever shows a picture or text.
    Point anchorPoint() const { return mAnchor; }
    void setAnchorPoint(Point anchor) { mAnchor = anchor; }
    void setAnchorPoint(float x, float y) { mAnchor = {x, y}; }
    // When set, the position is that of the bottom-left corner, and the anchor only centres scaling and rotation.
    void setPlacedByCorner(bool byCorner) { mPlacedByCorner = byCorner; }

    virtual Size contentSize() const { return mContentSize; }
    virtual void setContentSize(Size size);
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }

    float scale() const { return mScale.x; }
    float scaleX() const { return mScale.x; }
    float scaleY() const { return mScale.y; }
    void setScale(float scale) { mScale = {scale, scale}; }
    void setScale(float x, float y) { mScale = {x, y}; }
    void setScaleX(float x) { mScale.x = x; }
    void setScaleY(float y) { mScale.y = y; }

    // Degrees, clockwise.
    float rotation() const { return mRotation; }
    void setRotation(float degrees) { mRotation = degrees; }
    // Degrees turned about the upright axis through the anchor, as a card is flipped. It changes only the drawing.
    float turn() const { return mTurn; }
    void setTurn(float degrees) { mTurn = degrees; }

    bool isVisible() const { return mVisible; }
    virtual void setVisible(bool visible);
    // The node's own visibility and, unless selfOnly, that of all its ancestors.
    bool isVisibleTransfer(bool selfOnly = false) const;
    // Whether the given node is a proper ancestor of this one.
    bool isChildTransfer(const Node* ancestor) const;

    Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }
    Opacity opacity() const { return mOpacity; }
    void setOpacity(Opacity opacity) { mOpacity = opacity; }
    void setBlend(Blend blend) { mBlend = blend; }
    // Whether everything below this node takes on its tint and opacity too. Off by default.
    void setCascading(bool cascading) { mCascading = cascading; }
    bool isCascading() const { return mCascading; }

    int tag() const { return mTag; }
    void setTag(Tag tag) { mTag = tag.value; }
    // For tools and diagnostics.
    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    // Grows each time any node is added to a parent.
    std::uint64_t arrival() const { return mArrival; }

    template <class T>
    void setUserData(T data) {
        mUserData = std::move(data);
    }
    // Null unless data of exactly this type was set.
    template <class T>
    T* userData() {
        return std::any_cast<T>(&mUserData);
    }
    template <class T>
    const T* userData() const {
        return std::any_cast<T>(&mUserData);
    }

    // Children are drawn by z-order, then in the order they came; those below zero lie behind their parent.
    // A child keeps the z-order and the tag it has unless others are given, and leaves any parent it had.
    template <std::derived_from<Node> T>
    T* addChild(T* child, std::optional<int> z = {}, Tag tag = {}) {
        if (child) attachChild(*child, z.value_or(child->zOrder()), tag);
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(const RefPtr<T>& child, std::optional<int> z = {}, Tag tag = {}) {
        return addChild(child.get(), z, tag);
    }

    // Cleaning up stops the actions and timers of everything removed.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(Tag tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* parent() const { return mParent; }
    // In drawing order. Loop over a copy if the loop adds, removes or reorders any.
    const std::vector<RefPtr<Node>>& children() const { return mChildren; }
    // The first child with the tag; null if there is none or it is not a T.
    template <std::derived_from<Node> T = Node>
    T* getChildByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int zOrder() const { return mZOrder; }
    // Puts the node in front of the siblings that have the same z-order.
    void setZOrder(int z);

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    // The upright box around the content: in the parent's space, and in the world's.
    Rect boundingBox() const;
    Rect worldBox() const;
    bool containsWorldPoint(Point world) const;

    // The part of its own space to which this node and all below it are confined, if any.
    virtual std::optional<Rect> clipRect() const;
    // Whether this node or an ancestor clips the point away.
    bool isClippedAt(Point world) const;
    // What the clipping of this node and its ancestors leaves of its world box.
    Rect unclippedWorldBox() const;

    // Actions and timers advance only while the node is in the running scene.
    Action* runAction(Action* action, Tag tag = {});
    void stopActionByTag(Tag tag);
    void stopAllActions();
    Action* getActionByTag(Tag tag) const;
    int numberOfRunningActions() const { return static_cast<int>(mActions.size()); }

    // An interval of 0 fires every frame.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // Has update() called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAll();

    bool isRunning() const { return mRunning; }
    // Overrides call the base, which passes the news on to the children.
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of this node and all below it.
    virtual void cleanup();
    virtual void update(float dt);

    // Draws the node with all below it. The canvas is in the parent's space.
    void visit(const Canvas& canvas);

protected:
    // Draws the node's own content. The canvas is in the node's space and carries its tint and opacity.
    virtual void draw(const Canvas& canvas);
    // Every addChild ends here; a container may pass children on to an inner node.
    virtual void attachChild(Node& child, int z, Tag tag);

private:
    friend class Director;
    friend class Scheduler;
    struct RunningAction;

    void enter();
    void leave();
    Node* findChild(Tag tag) const;
    void insertInOrder(RefPtr<Node> child);
    Transform placement(float horizontalScale) const;
    bool hasWork() const;
    void enlist();
    void advanceActions(float dt);
    template <class Predicate>
    void stopActionsIf(Predicate matches);

    Point mPosition;
    Point mAnchor;
    Point mScale{1, 1};
    Size mContentSize;
    float mRotation = 0;
    float mTurn = 0;
    Color mColor;
    Opacity mOpacity = kOpaque;
    Blend mBlend = Blend::Normal;
    bool mPlacedByCorner = false;
    bool mVisible = true;
    bool mCascading = false;
    bool mRunning = false;
    bool mLeaving = false;
    bool mWantsUpdate = false;
    bool mEnlisted = false;
    int mZOrder = 0;
    int mTag = Tag::kNone;
    std::uint64_t mArrival = 0;
    Node* mParent = nullptr;
    std::vector<RefPtr<Node>> mChildren;
    std::vector<std::shared_ptr<RunningAction>> mActions;
    Timers mTimers;
    std::string mName;
    std::any mUserData;
};

}  // namespace engine
