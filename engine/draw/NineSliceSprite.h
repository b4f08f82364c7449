// A sprite that takes any content size by stretching its middle and keeping its borders as they are.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/Sprite.h"

namespace engine {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class NineSliceSprite : public Sprite {
public:
    using Sprite::Sprite;
    // Without insets, each border is a third of the picture.
    static NineSliceSprite* create(std::string_view picture, std::optional<Insets> insets = {});

    Insets insets() const;
    void setInsets(Insets insets) { mInsets = insets; }
    // Keeps the content size, if there is one.
    void setFrame(SpriteFrame frame) override;

protected:
    void draw(const Canvas& canvas) override;

private:
    std::optional<Insets> mInsets;
};

}  // namespace engine
