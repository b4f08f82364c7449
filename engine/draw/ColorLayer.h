// A layer filled with its colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = color::kBlack, Opacity opacity = kOpaque);
    static ColorLayer* create(Color color, Opacity opacity = kOpaque);
    static ColorLayer* create(Color color, Opacity opacity, Size size);

protected:
    void draw(const Canvas& canvas) override;
};

}  // namespace engine
