// The story told to an account without a role: three pictures with lines of text, and a button to skip them. Role
// creation follows either way.
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class gameIntroduceLayer : public engine::Layer {
public:
    gameIntroduceLayer();
    static gameIntroduceLayer* createLayer();

    void playIntroduce();

private:
    struct Page;

    void addSkipButton();
    void startAction();
    void playPicture(engine::Sprite& picture, const Page& page);
    void playLines(const Page& page);
    void partEnded(engine::Node& part);
    void finish();

    std::array<engine::RefPtr<engine::Sprite>, 3> mPictures;
    int mPartsPlaying = 0;
};
