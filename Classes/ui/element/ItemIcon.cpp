/*
 * Builds item icons from an item, a table row or a bare picture, as sprites or as buttons. Each
 * variant makes its icon and badge, then decorate() adds frame, badge and tint by the same style.
 */
#include "ui/element/ItemIcon.h"

#include "core/Handle.h"
#include "data/item/Item.h"
#include "data/item/ItemInfo.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr int kBadgeZ = 100;

template <class Icon>
Icon* decorate(Icon* icon, Sprite* badge, const ItemIconStyle& style) {
    // The frame inherits the icon's scale, so that is divided out: a frame of 1.15 on an icon of
    // 0.5 gets 2.3 and appears at 1.15. A framed icon therefore needs a scale other than 0.
    if (style.frameScale > 0) addCentredPicture(icon, "equipmentBK.png", style.frameScale / style.scale);
    if (badge && style.badge && style.badgeLayer) {
        // Apart from the icon, the badge inherits nothing from it and has to be given its position
        // and scale.
        addAt(style.badgeLayer, badge, icon->position(), {.scale = style.scale, .z = kBadgeZ});
    } else if (badge && style.badge) {
        addAt(icon, badge, icon->contentSize().center());
    }
    icon->setCascading(true);
    if (style.dimmed) icon->setColor(palette::kDimmed);
    return icon;
}

}  // namespace

Sprite* addItemIcon(Node* parent, const Item& item, Point at, const ItemIconStyle& style) {
    return decorate(addPicture(parent, item.GetIcon(), at, {.scale = style.scale}), GameHelper::getSpriteLevel(&item),
                    style);
}

Sprite* addItemIcon(Node* parent, const ItemInfo& item, Point at, const ItemIconStyle& style) {
    return decorate(addPicture(parent, item.icon, at, {.scale = style.scale}), GameHelper::getSpriteLevel(item.level),
                    style);
}

Sprite* addItemIcon(Node* parent, std::string_view icon, Point at, const ItemIconStyle& style) {
    return decorate(addPicture(parent, icon, at, {.scale = style.scale}), nullptr, style);
}

MenuItem* addItemButton(Menu* menu, Item& item, Point at, std::function<void(Item*)> onTap,
                        const ItemIconStyle& style) {
    // The handle turns into a null pointer once the item is gone, and the handler is called even
    // then.
    const auto tapped = [handle = Handle(&item), handler = std::move(onTap)] { handler(handle); };
    return decorate(addButton(menu, item.GetIcon(), at, tapped, {.scale = style.scale}),
                    GameHelper::getSpriteLevel(&item), style);
}
