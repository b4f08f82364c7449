// A fighter's HP or MP bar, which creeps to the length it is given. The middle of its left edge lies at its position.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class NineSliceSprite;
}

class StatusBar : public engine::Node {
public:
    explicit StatusBar(std::string_view picture);
    // Full at first.
    static StatusBar* createWith(std::string_view picture);

    // Kept between 0 and 1.
    void setUpdateLen(float fraction);
    // The same length at once, without creeping there.
    void setLen(float fraction);

    void update(float dt) override;

private:
    engine::RefPtr<engine::NineSliceSprite> mBar;
    engine::Size mFullSize;
    float mTarget = 1;
};
