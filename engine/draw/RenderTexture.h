// A picture, clear at first, into which nodes are painted, and which shows the result like a sprite.
#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size);
    // Null when the size is empty or too large for a texture.
    static RenderTexture* create(Size size);

    // Paints the node as it is now, placed as a child of this one would be.
    void paint(Node& node, Blend blend = Blend::Normal);

protected:
    void draw(const Canvas& canvas) override;

private:
    // With the colours multiplied by their alpha, the form in which layers add up.
    Image mPainted;
    RefPtr<Texture> mTexture;
};

}  // namespace engine
