/*
 * Sells goods, crafts equipment from recipes, exchanges gems for coins or wood, and redeems gift
 * codes. Each handler looks up its table row first and refuses the request if there is none, then
 * takes the price and hands out the goods. Crafting has one more step, since the price may include
 * a piece that a hero is wearing.
 */
#include "practice/rules/ShopRules.h"

#include <algorithm>
#include <cctype>

#include "practice/play/Goods.h"
#include "practice/play/Items.h"
#include "practice/rules/GroveRules.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"

namespace practice {
namespace {

// The discount runs from its first to its last day inclusive, and a start of 0 means there is
// none. The goods sit in column groups kShopGoodsStride apart, and the first group with the wanted
// kind gives the price.
int priceOf(const Turn& turn, Row shop, int kind) {
    const int start = shop.integer(Shop::DiscountStart);
    const int today = dateOf(turn.now);
    const bool discounted = start != 0 && start <= today && today <= shop.integer(Shop::DiscountEnd);
    for (int offset = 0; offset < kShopGoodsCount * kShopGoodsStride; offset += kShopGoodsStride) {
        if (shop.integer(columnAt(Shop::Item, offset)) != kind) continue;
        return shop.integer(columnAt(discounted ? Shop::DiscountPrice : Shop::Price, offset));
    }
    refuse(Text::NoSuchItem);
}

void buy(Turn& turn, const CGBuyShopItemPacket& request) {
    const Row shop = require(turn.tables.row(TableId::Shop, request.shop), Text::RequestRefused);
    require(request.number > 0, Text::RequestRefused);
    // The largest int is more than anyone can hold.
    const std::int64_t total = std::int64_t{priceOf(turn, shop, request.tableId)} * request.number;
    // The product is taken in 64 bits because it can pass the int range: 3,000,000 times 1,000 is
    // 3,000,000,000, which is cut to 2,147,483,647 instead of wrapping round.
    const int price = static_cast<int>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
    pay(turn, request.shop == EM_SHOP_IDTYPE::WoodShop ? Goods{.wood = price} : Goods{.coins = price});
    giveAward(turn, {.items = {{request.tableId, request.number}}});
}

// A hero who gave up a piece for the product wears the product instead, if it can be borne.
void replaceWorn(Turn& turn, const std::vector<Hero>& before, Item& product) {
    const ItemFacts facts = factsOf(turn.tables, product.kind);
    if (product.bag() != EM_ITEM_CONTAINER_TYPE::EquipBag || !isWearable(facts.row)) return;
    // The first hero that differs from the copy made before payment is the one who gave up a
    // piece. If none differs, the product stays in the bag.
    const auto stripped = std::ranges::mismatch(turn.player.heroes, before).in1;
    if (stripped == turn.player.heroes.end()) return;
    // The given piece is already off, so only the product is added. A load of 20 plus 15 is too
    // much for 34 bear points.
    const int load = loadOn(turn.tables, turn.player, *stripped) + facts.row.integer(Equip::BearPoint);
    if (load > stripped->bearPoints || wearsKind(turn.player, *stripped, product.kind)) return;
    *std::ranges::find(stripped->equipment, kNoGuid) = product.guid;
    if (facts.allows(ItemRuler::BindsWhenWorn)) product.boundTo = stripped->guid;
}

void manufacture(Turn& turn, const CGEquipManufacturePacket& request) {
    const Row recipe = require(turn.tables.row(TableId::EquipManufacture, request.recipeId), Text::RequestRefused);
    Goods price{.wood = recipe.integer(EquipManufacture::WoodCost)};
    for (int offset = 0; offset < kRecipeMaterialCount * kRecipeMaterialStride; offset += kRecipeMaterialStride) {
        // A material of -1 marks an unused group.
        const int kind = recipe.integer(columnAt(EquipManufacture::Material1, offset));
        if (kind != -1)
            price.items.push_back({kind, recipe.integer(columnAt(EquipManufacture::MaterialCount1, offset))});
    }
    // Must be copied before pay, which can take worn pieces; replaceWorn needs the heroes as they
    // were.
    const std::vector<Hero> before = turn.player.heroes;
    pay(turn, price);
    giveAward(turn, {.items = {{recipe.integer(EquipManufacture::Product), 1}}});
    replaceWorn(turn, before, turn.player.items.back());
}

void exchange(Turn& turn, const CGExchangeStonePacket& request) {
    const Row offer = require(turn.tables.row(TableId::Exchange, request.exchangeId), Text::RequestRefused);
    pay(turn, {.gems = offer.integer(Exchange::Cost)});
    const int amount = offer.integer(Exchange::Amount);
    // Any kind other than Coins is paid out as wood.
    const bool forCoins = static_cast<ExchangeKind>(offer.integer(Exchange::Kind)) == ExchangeKind::Coins;
    giveAward(turn, forCoins ? Goods{.coins = amount} : Goods{.wood = amount});
    // The client warns of the next exchange by the grove's own count of the wood.
    if (!forCoins) sendGrove(turn);
}

void redeem(Turn& turn, const CGGetGiftpackCardPacket& request) {
    const auto hasCode = [&](Row pack) {
        // The character is taken as unsigned because toupper is undefined for negative values.
        // Both sides are raised, so letter case doesn't matter.
        const auto upper = [](unsigned char character) { return std::toupper(character); };
        const std::string& code = pack.text(GiftPack::Code);
        // Packs without a code are skipped, or an empty request could match them.
        return !code.empty() && code != kNoValue && std::ranges::equal(code, request.code.view(), {}, upper, upper);
    };
    const int pack = require(turn.tables.rows(TableId::GiftPack).findIf(hasCode), Text::GiftCodeRefused).key();
    // insert reports false for a pack already in the set, so each pack can be redeemed once per
    // player, and a repeat gets the same refusal as an unknown code.
    require(turn.player.giftsRedeemed.insert(pack).second, Text::GiftCodeRefused);
    give(turn, giftPack(turn.tables, pack));
    turn.tell(Text::GiftCodeAccepted, pack);
}

}  // namespace

void ShopRules::listen(Requests& requests) const {
    requests.on(buy);
    requests.on(manufacture);
    requests.on(exchange);
    requests.on(redeem);
}

}  // namespace practice
