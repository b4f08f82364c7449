// The base of the sprites that take touches themselves, without a menu, and swallow those they claim.
#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/touch/Touchable.h"

class TouchSprite : public engine::Touchable<engine::Sprite> {
public:
    TouchSprite(std::string_view picture, int priority) : Touchable({.priority = priority}, picture) {}

    // The sprite is hit within a box of its own size that is centred on its anchor point.
    bool isHitAt(engine::Point world) const {
        const engine::Size size = contentSize();
        const engine::Rect box{size.at(anchorPoint().x, anchorPoint().y) - size.center(), size};
        return !box.empty() && box.contains(convertToNodeSpace(world));
    }
};
