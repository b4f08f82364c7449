// A node that shows a picture, stretched over its content size. A sprite whose picture is missing has no size and
// draws nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);
    static Sprite* create();
    static Sprite* create(std::string_view picture);
    static Sprite* create(SpriteFrame frame);

    // Both give the sprite the size of its new picture.
    void setPicture(std::string_view picture);
    virtual void setFrame(SpriteFrame frame);

    const SpriteFrame& frame() const { return mFrame; }
    const std::string& pictureName() const { return mFrame.name; }
    bool hasPicture() const { return static_cast<bool>(mFrame); }

    // Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { mFlippedX = flipped; }
    void setFlippedY(bool flipped) { mFlippedY = flipped; }

protected:
    void draw(const Canvas& canvas) override;
    // Stretches a part of the picture, measured from its bottom-left corner, over an area of the node.
    void drawPart(const Canvas& canvas, const Rect& part, const Rect& area) const;

private:
    SpriteFrame mFrame;
    bool mFlippedX = false;
    bool mFlippedY = false;
};

}  // namespace engine
