// What it takes to make a piece of equipment, and what a piece can become.
#pragma once

#include <vector>

#include "core/table/Row.h"
#include "data/rules/TemporaryItems.h"
#include "data/rules/stMaterialItem.h"

class ItemEquip;

class EquipMaker {
public:
    struct Recipe {
        std::vector<stMaterialItem> materials;
        int cost = 0;
    };

    EquipMaker() = delete;

    static std::vector<Item*> getProduct(const Item* item);
    // Empty when no recipe makes the item.
    static Recipe getMaterial(const Item* item);
    // The pieces in the bag that the smith can level up, one of each kind.
    static std::vector<ItemEquip*> getIronsmithEquip();

    // The first recipe that makes the equipment: its row, and its id or -1.
    static Row getProductTableData(int equipId);
    static int FindEquipWithId(int equipId);
    // The id of the first recipe that uses the item, or -1.
    static int __FindEquipWithMaterialId(int tableId);

    static void Release();

private:
    static inline TemporaryItems m_Items;
};
