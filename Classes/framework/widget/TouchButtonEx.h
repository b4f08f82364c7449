// A picture that calls its handler when a touch that began on it ends, wherever that is.
#pragma once

#include <string_view>

#include "engine/widget/Button.h"
#include "framework/widget/TouchSprite.h"

class TouchButtonEx : public TouchSprite {
public:
    static constexpr int kPriority = 0;

    TouchButtonEx(std::string_view picture, engine::TapHandler handler);
    static TouchButtonEx* create(std::string_view picture, engine::TapHandler handler);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::TapHandler mHandler;
};
