#include "ui/element/ItemIcon.h"

#include "core/Handle.h"
#include "data/item/Item.h"
#include "data/item/ItemInfo.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

template <class Icon>
Icon* decorate(Icon* icon, const Item* item, const ItemIconStyle& style) {
    if (style.frameScale > 0) addCentredPicture(icon, "equipmentBK.png", style.frameScale / style.scale);
    if (Sprite* badge = item && style.badge ? GameHelper::getSpriteLevel(item) : nullptr) {
        addAt(icon, badge, icon->contentSize().center());
    }
    icon->setCascading(true);
    if (style.dimmed) icon->setColor(palette::kDimmed);
    return icon;
}

}  // namespace

Sprite* addItemIcon(Node* parent, const Item& item, Point at, const ItemIconStyle& style) {
    return decorate(addPicture(parent, item.GetIcon(), at, {.scale = style.scale}), &item, style);
}

Sprite* addItemIcon(Node* parent, const ItemInfo& item, Point at, const ItemIconStyle& style) {
    Sprite* icon = addItemIcon(parent, item.icon, at, style);
    if (Sprite* badge = style.badge ? GameHelper::getSpriteLevel(item.level) : nullptr) {
        addAt(icon, badge, icon->contentSize().center());
    }
    return icon;
}

Sprite* addItemIcon(Node* parent, std::string_view icon, Point at, const ItemIconStyle& style) {
    return decorate(addPicture(parent, icon, at, {.scale = style.scale}), nullptr, style);
}

MenuItem* addItemButton(Menu* menu, Item& item, Point at, std::function<void(Item*)> onTap,
                        const ItemIconStyle& style) {
    const auto tapped = [handle = Handle(&item), handler = std::move(onTap)] { handler(handle); };
    return decorate(addButton(menu, item.GetIcon(), at, tapped, {.scale = style.scale}), &item, style);
}
