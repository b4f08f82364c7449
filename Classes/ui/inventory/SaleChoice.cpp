/*
 * Groups the unworn equipment of the bag into lots by table id, and works out from the count in
 * each lot which pieces are to go and what they bring.
 */
#include "ui/inventory/SaleChoice.h"

#include <algorithm>
#include <map>

#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"

SaleChoice SaleChoice::fromBag() {
    SaleChoice choice;
    std::map<int, std::size_t> lotByTableId;
    for (ItemEquip* piece : bagData().getEquips()) {
        if (piece->isEquiped()) continue;
        // The map holds an index and not a pointer, because push_back may move the lots. The sort
        // below makes these indices stale, so the map must not be used after it.
        const auto [entry, isNew] = lotByTableId.try_emplace(piece->GetTableId(), choice.lots.size());
        if (isNew) choice.lots.push_back({.pieces = {}, .price = piece->GetSalePrice()});
        choice.lots[entry->second].pieces.emplace_back(piece);
    }
    std::ranges::stable_sort(choice.lots, {}, &Lot::price);
    return choice;
}

std::vector<Item*> SaleChoice::chosenPieces() const {
    std::vector<Item*> pieces;
    // Takes the first chosen pieces of each lot, which needs chosen to lie between 0 and owned().
    for (const Lot& lot : lots) pieces.insert(pieces.end(), lot.pieces.begin(), lot.pieces.begin() + lot.chosen);
    if (std::ranges::count(pieces, nullptr) > 0) pieces.clear();
    return pieces;
}

std::int64_t SaleChoice::totalPrice() const {
    std::int64_t total = 0;
    // Widened before the multiplication, so that the product cannot overflow an int.
    for (const Lot& lot : lots) total += std::int64_t{lot.price} * lot.chosen;
    return total;
}
