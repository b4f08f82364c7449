// The flames that burn from an offering or a training until the server's answer redraws the page. The hub has one, so
// the altar and the training ground never burn at once.
#pragma once

#include "framework/widget/EffectAnimation.h"

class OfferingFlame {
public:
    // Null while nothing burns.
    EffectAnimation* effect() const { return mEffect; }

    EffectAnimation* light(engine::Node& view, engine::Point at) {
        mEffect = view.addChild(
            EffectAnimation::createWith("xianji", {.frames = 23, .scale = 5, .frameDelay = 0.03f, .loop = true}));
        mEffect->setPosition(at);
        mEffect->playAnimation();
        return mEffect;
    }

    // The flames still finish their first run.
    void putOut() {
        if (mEffect) mEffect->stopAnimation();
        mEffect = nullptr;
    }

private:
    engine::RefPtr<EffectAnimation> mEffect;
};
