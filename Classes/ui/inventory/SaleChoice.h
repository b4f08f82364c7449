// The spare equipment in lots of one kind each, the cheapest first, and how many of each the player means to sell.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Handle.h"

class Item;

struct SaleChoice {
    struct Lot {
        // Never empty.
        std::vector<Handle<Item>> pieces;
        int price = 0;
        int chosen = 0;

        int owned() const { return static_cast<int>(pieces.size()); }
    };

    // Of what no hero wears, with nothing chosen.
    static SaleChoice fromBag();

    // Empty if any of the chosen pieces is gone: what is left is not the sale that the player agreed to.
    std::vector<Item*> chosenPieces() const;
    std::int64_t totalPrice() const;

    std::vector<Lot> lots;
};
