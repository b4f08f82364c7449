// Looks through the running scene for what a player would see: sprites by their pictures, and the tint they are drawn
// in.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/rules/GameHelper.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace scene_search {

inline void collect(const engine::Node& node, std::string_view picture, std::vector<const engine::Sprite*>& found) {
    if (!node.isVisible()) return;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && (picture.empty() || sprite->pictureName() == picture)) found.push_back(sprite);
    for (const auto& child : node.children()) collect(*child, picture, found);
}

}  // namespace scene_search

// In the order in which they are drawn; all of them for no picture. Within the node given, or the whole scene.
inline std::vector<const engine::Sprite*> visibleSprites(std::string_view picture,
                                                         const engine::Node* within = nullptr) {
    std::vector<const engine::Sprite*> found;
    scene_search::collect(within ? *within : *engine::Director::instance().runningScene(), picture, found);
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

// The tints of the visible marks that stand on the middle of a picture drawn in the given tint, within the node given.
inline std::vector<engine::Color> tintsOfMarksOn(const std::vector<std::string_view>& marks, engine::Color tint,
                                                 const engine::Node& within) {
    const std::vector<const engine::Sprite*> all = visibleSprites("", &within);
    std::vector<engine::Color> found;
    for (const std::string_view mark : marks) {
        for (const engine::Sprite* badge : visibleSprites(mark, &within)) {
            const engine::Point middle = badge->worldBox().center();
            const bool onTinted = std::ranges::any_of(all, [&](const engine::Sprite* picture) {
                const engine::Point offset = picture->worldBox().center() - middle;
                return picture != badge && picture->pictureName() != badge->pictureName() && std::abs(offset.x) < 1 &&
                       std::abs(offset.y) < 1 && drawnTint(*picture) == tint;
            });
            if (onTinted) found.push_back(drawnTint(*badge));
        }
    }
    return found;
}

// The badges of all the equipment grades that have one.
inline std::vector<std::string_view> gradeBadgePictures() {
    std::vector<std::string_view> badges;
    for (int grade = -9; grade <= 9; ++grade) {
        if (const std::string_view badge = GameHelper::gradeBadgePicture(grade); !badge.empty())
            badges.push_back(badge);
    }
    return badges;
}
