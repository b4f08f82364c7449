// Looks through the running scene for what a player would see: sprites by their pictures, and the tint they are drawn
// in.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace scene_search {

inline void collect(const engine::Node& node, std::string_view picture, std::vector<const engine::Sprite*>& found) {
    if (!node.isVisible()) return;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->pictureName() == picture) found.push_back(sprite);
    for (const auto& child : node.children()) collect(*child, picture, found);
}

}  // namespace scene_search

// In the order in which they are drawn.
inline std::vector<const engine::Sprite*> visibleSprites(std::string_view picture) {
    std::vector<const engine::Sprite*> found;
    scene_search::collect(*engine::Director::instance().runningScene(), picture, found);
    return found;
}

// The node's own tint and those that its ancestors pass down.
inline engine::Color drawnTint(const engine::Node& node) {
    engine::Color tint = node.color();
    for (const engine::Node* above = node.parent(); above; above = above->parent()) {
        if (above->isCascading()) tint = tint * above->color();
    }
    return tint;
}
