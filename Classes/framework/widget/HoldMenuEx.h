// A list menu that activates the item under the finger again and again while it is held, and once more on release.
#pragma once

#include "framework/widget/MenuEx.h"

class HoldMenuEx : public MenuEx {
public:
    // Seconds between the repeats, and before the first.
    static inline float mTime = 0.1f;

    static HoldMenuEx* create();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
};
