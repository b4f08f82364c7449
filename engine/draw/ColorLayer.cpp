/*
 * Fills a layer's content area with a plain colour. Colour and opacity are set on the node, and
 * draw() passes neither on, because a fill takes both from its canvas.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/draw/Canvas.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Opacity opacity) {
    setColor(color);
    setOpacity(opacity);
}

ColorLayer* ColorLayer::create(Color color, Opacity opacity) {
    return make<ColorLayer>(color, opacity);
}

ColorLayer* ColorLayer::create(Color color, Opacity opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(const Canvas& canvas) {
    canvas.fill({Point{}, contentSize()});
}

}  // namespace engine
