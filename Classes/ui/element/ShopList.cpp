/*
 * Builds the rows of a shop on a RowList, each when it comes near the view. The number of rows is
 * fixed at creation, but the goods are looked up when their row is built. The row's point,
 * returned with its frame, is the origin for the icon, the button and the texts.
 */
#include "ui/element/ShopList.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/ShopData.h"
#include "framework/Compose.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

constexpr float kButtonScale = 0.7f;

// The offsets are fractions of the window from the row's middle. A shop other than the wood shop
// gets the coin as its currency.
void describe(Node* rows, Point point, const Item& item, EM_SHOP_IDTYPE shop) {
    addText(rows, item.GetName(), point + windowAt(-0.18f, 0.055f), {.color = palette::kGold, .anchor = anchor::kLeft});
    addText(rows, item.GetInfo(), point + windowAt(-0.18f, -0.01f),
            {.size = 20, .color = palette::kLime, .anchor = anchor::kLeft, .box = windowPart(0.5f, 0.08f)});
    addPicture(rows, shop == EM_SHOP_IDTYPE::WoodShop ? "wood.png" : "goldCoin.png", point + windowAt(-0.15f, -0.04f));
    addText(rows, langText(Text::ShopPrice, item.GetPrice()), point + windowAt(-0.115f, -0.042f),
            {.anchor = anchor::kLeft});
}

}  // namespace

RowList* ShopList::create(const RowList::Shape& shape, EM_SHOP_IDTYPE shop, const ItemHandler& onBuy) {
    const auto goods = static_cast<std::size_t>(shopData().GetShopSize(shop));
    return RowList::create(shape, goods, [shop, onBuy](RowList& list, std::size_t row) {
        Item* item = shopData().getItem(shop, static_cast<int>(row));
        // The row keeps its space but stays blank, without even a frame, as the length of the list
        // is already set.
        if (!item) return;
        const Point point = list.addRowFrame(row);
        addItemIcon(list.container(), *item, point + windowAt(-0.27f, -0.003f), {.frameScale = kRoomyFrame});
        // The button may be pressed long after the row was built, so it holds a handle and tests
        // it at the press instead of keeping the bare pointer. onBuy is copied along, since the
        // caller's reference may have ended by then.
        const auto buy = [handle = Handle(item), onBuy] {
            if (handle) onBuy(*handle);
        };
        addCaptionedButton(list.menu(), "n_pur_text.png", point + windowAt(0.225f, -0.04f), buy, kButtonScale);
        describe(list.container(), point, *item, shop);
    });
}
