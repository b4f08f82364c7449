// A list menu that refuses the touches outside a rectangle of the window. An empty rectangle refuses none.
#pragma once

#include "framework/widget/MenuEx.h"

class ClipMenuEx : public MenuEx {
public:
    explicit ClipMenuEx(const engine::Rect& clip) : mClip(clip) {}
    static ClipMenuEx* create(const engine::Rect& clip = {});

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Rect mClip;
};
