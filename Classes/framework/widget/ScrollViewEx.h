// A scroll view that knows whether a touch has become a drag, which the list menus inside it then do not take for a
// tap.
#pragma once

#include "engine/widget/ScrollView.h"

class ScrollViewEx : public engine::ScrollView {
public:
    static ScrollViewEx* create();
    // A list that fills `frame` in its parent and shows the start of its container(), which has the given size.
    static ScrollViewEx* create(const engine::Rect& frame, engine::Size content,
                                Direction direction = Direction::Vertical);

    // Stays set after the finger lifts, until the next touch.
    bool isDragged() const { return mDragged; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    engine::Point offsetAtTouchStart() const { return mOffsetAtTouchStart; }

private:
    engine::Point mOffsetAtTouchStart;
    bool mDragged = false;
};
