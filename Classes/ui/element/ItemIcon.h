// An item's icon with its frame and, for equipment, the badge of its grade. Frame and badge are children of the icon,
// so they move, hide and dim with it, unless the badge is laid apart.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"

class Item;
struct ItemInfo;

namespace engine {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

// The frame of an item in a list's row, which stands clear of the icon.
inline constexpr float kRoomyFrame = 1.15f;

struct ItemIconStyle {
    float scale = 1;
    // On the screen, whatever the icon's scale is; 0 for no frame.
    float frameScale = 0;
    bool badge = true;
    bool dimmed = false;
    // Where the badge lies apart from the icon, above it at the badges' depth, so that a tint on the icon leaves the
    // badge bright. It shares the coordinates of the icon's parent. Null keeps the badge on the icon.
    engine::Node* badgeLayer = nullptr;
};

engine::Sprite* addItemIcon(engine::Node* parent, const Item& item, engine::Point at, const ItemIconStyle& style = {});
// For an item that is known by its table row alone.
engine::Sprite* addItemIcon(engine::Node* parent, const ItemInfo& item, engine::Point at,
                            const ItemIconStyle& style = {});
// For an item that is known by its picture alone.
engine::Sprite* addItemIcon(engine::Node* parent, std::string_view icon, engine::Point at,
                            const ItemIconStyle& style = {});

// The handler gets the item, or null if that is gone by the time of the tap.
engine::MenuItem* addItemButton(engine::Menu* menu, Item& item, engine::Point at, std::function<void(Item*)> onTap,
                                const ItemIconStyle& style = {});
