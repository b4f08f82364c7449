// A picture that reports each phase of a touch and, when movable, follows the finger.
#pragma once

#include <string_view>

#include "engine/widget/Button.h"
#include "framework/widget/TouchSprite.h"

class LogicTouchItem : public TouchSprite {
public:
    // The handlers take the item, or nothing, and any of them may be left out.
    struct Behaviour {
        engine::TapHandler began = {};
        engine::TapHandler moved = {};
        // Only for a touch that ends on the item.
        engine::TapHandler ended = {};
        bool movable = false;
        int priority = 0;
    };

    LogicTouchItem(std::string_view picture, Behaviour behaviour);
    static LogicTouchItem* createWithFile(std::string_view picture, Behaviour behaviour);

    void setTouchable(bool touchable) { mTouchable = touchable; }
    void setMovable(bool movable) { mBehaviour.movable = movable; }
    // A touch that began on the item is still going on.
    bool isHeld() const { return mHeld; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { mHeld = false; }

private:
    Behaviour mBehaviour;
    bool mTouchable = true;
    bool mHeld = false;
};
