/*
 * Builds the goods of two shops from their table rows and hands them out as plain pointers.
 * Initial() has to run first, since until then both shops read as empty; the object manager owns
 * the items, and mGoods keeps only handles to them.
 */
#include "data/item/ShopData.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/object/ObjectManager.h"

namespace {

std::vector<Handle<Item>> createGoods(Row shop) {
    std::vector<Handle<Item>> goods;
    for (int group = 0; group < kShopGoodsCount; ++group) {
        // A row repeats these columns for each group, kShopGoodsStride apart, so group 2 reads its
        // item two strides past that of group 0.
        const auto cell = [&](Shop column) { return shop.integer(columnAt(column, group * kShopGoodsStride)); };
        Item* item = objectManager().CreateItem(cell(Shop::Item));
        if (!item) continue;
        item->SetPrice(cell(Shop::Price), {.price = cell(Shop::DiscountPrice),
                                           .firstDay = shop.integer(Shop::DiscountStart),
                                           .lastDay = shop.integer(Shop::DiscountEnd)});
        goods.emplace_back(item);
    }
    return goods;
}

}  // namespace

void ShopData::Initial() {
    for (const EM_SHOP_IDTYPE shop : {EM_SHOP_IDTYPE::SecretStore, EM_SHOP_IDTYPE::WoodShop}) {
        mGoods[shop] = createGoods(findRow(TableId::Shop, shop));
    }
}

int ShopData::GetShopSize(EM_SHOP_IDTYPE shop) const {
    return static_cast<int>(getItems(shop).size());
}

// The index counts through getItems(), not through the table's groups: if group 1 yields no item,
// index 1 is the item of group 2.
Item* ShopData::getItem(EM_SHOP_IDTYPE shop, int index) const {
    const std::vector<Item*> goods = getItems(shop);
    return index >= 0 && index < std::ssize(goods) ? goods[index] : nullptr;
}

std::vector<Item*> ShopData::getItems(EM_SHOP_IDTYPE shop) const {
    const auto goods = mGoods.find(shop);
    return goods == mGoods.end() ? std::vector<Item*>() : livingIn(goods->second);
}
