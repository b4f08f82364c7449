// The frames of a skill's or an impact's effect, played centred on the node's position. One that does not loop leaves
// the scene, or hides, when it is over.
#pragma once

#include <string_view>

#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// NAME_00000.png, NAME_00001.png and so on of the sheet NAME.plist, 32 at most. None for the tables' "-1".
engine::SpriteFrames createFramesFromPlist(std::string_view name);

class SkillAnimation : public engine::Node {
public:
    struct Options {
        float scale = 1;
        float frameTime = 0;
        bool loop = false;
        bool hideAtEnd = false;
        float startDelay = 0;
    };

    SkillAnimation(engine::SpriteFrames frames, const Options& options);
    // Without frames it shows nothing and takes no time.
    static SkillAnimation* createWith(engine::SpriteFrames frames, const Options& options);

    void playAnimation();
    // The seconds of one run, without the start delay.
    float playingTime() const { return static_cast<float>(mFrames.size()) * mOptions.frameTime; }

    void update(float dt) override;

private:
    engine::SpriteFrames mFrames;
    Options mOptions;
    engine::RefPtr<engine::Sprite> mSprite;
    float mElapsed = 0;
};
