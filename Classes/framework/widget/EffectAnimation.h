// A frame animation from a sprite sheet, centred on the node's position, that clears itself away when it is over.
#pragma once

#include <string_view>

#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class EffectAnimation : public engine::Layer {
public:
    struct Options {
        // At most: the sheet may hold fewer.
        int frames = 0;
        float scale = 1;
        float frameDelay = 0;
        bool loop = false;
        // Stay in the scene, invisible, instead of leaving it.
        bool hideAtEnd = false;
        float delay = 0;
    };

    EffectAnimation(std::string_view name, const Options& options);
    // createWith("levelup", {.frames = 30, .scale = 2.2f, .frameDelay = 0.03f, .loop = true})
    static EffectAnimation* createWith(std::string_view name, const Options& options);

    // The frames NAME0.png, NAME1.png and so on of the sheet NAME.plist.
    static engine::SpriteFrames getAnimationFramesArray(std::string_view name, int frames);

    void playAnimation();
    // Ends a loop, but not before it has run once.
    void stopAnimation() { mStopRequested = true; }

    void onEnter() override;
    void update(float dt) override;

private:
    float totalTime() const;

    Options mOptions;
    engine::SpriteFrames mFrames;
    engine::RefPtr<engine::Sprite> mSprite;
    float mElapsed = 0;
    bool mStopRequested = false;
};
