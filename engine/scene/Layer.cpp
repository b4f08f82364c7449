#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(winSize());
    setAnchorPoint(anchor::kCenter);
    setPlacedByCorner(true);
}

Layer* Layer::create() {
    return make<Layer>();
}

}  // namespace engine
