/*
 * Answers crafting questions by scanning the recipe rows for a product or a material, and by
 * reading the guide row for what a piece can become. Products and materials are display items from
 * the shared m_Items, which last until Release(). The smith's list instead points to the pieces in
 * the bag itself.
 */
#include "data/rules/EquipMaker.h"

#include <algorithm>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"

namespace {

int materialId(Row recipe, int index) {
    // Id and count columns advance by the same stride, so equal indexes in both helpers belong to
    // the same material.
    return recipe.integer(columnAt(EquipManufacture::Material1, index * kRecipeMaterialStride));
}

int materialCount(Row recipe, int index) {
    return recipe.integer(columnAt(EquipManufacture::MaterialCount1, index * kRecipeMaterialStride));
}

Row recipeUsing(int tableId) {
    return rowsOf(TableId::EquipManufacture).findIf([&](Row recipe) {
        for (int i = 0; i < kRecipeMaterialCount; ++i) {
            if (materialId(recipe, i) == tableId) return true;
        }
        return false;
    });
}

int idOf(Row recipe) {
    return recipe ? recipe.key() : -1;
}

}  // namespace

std::vector<Item*> EquipMaker::getProduct(const Item* item) {
    if (!item) return {};
    const Row guide = findRow(TableId::EquipGuide, item->GetTableId());
    std::vector<Item*> products;
    for (int i = 0; i < kEquipProductCount; ++i) {
        // Places that yield no item are left out, so the list can be shorter than
        // kEquipProductCount.
        if (Item* product = m_Items.get(guide.integer(columnAt(EquipGuide::Product1, i)))) products.push_back(product);
    }
    return products;
}

EquipMaker::Recipe EquipMaker::getMaterial(const Item* item) {
    if (!item) return {};
    const Row row = getProductTableData(item->GetTableId());

    Recipe recipe;
    recipe.cost = std::max(row.integer(EquipManufacture::WoodCost), 0);
    for (int i = 0; i < kRecipeMaterialCount; ++i) {
        Item* material = m_Items.get(materialId(row, i));
        if (!material) continue;
        // What an earlier line of the recipe takes is not there for this one.
        int owned = bagData().getItemNumByTableId(material->GetTableId());
        // With 5 in the bag and two lines that need 3 of the same item, the first shows 5 owned
        // and the second 2, which is not enough.
        for (const stMaterialItem& earlier : recipe.materials) {
            // Comparing pointers works because m_Items gives the same object for the same table
            // id.
            if (earlier.item == material) owned -= earlier.needed;
        }
        recipe.materials.push_back({.item = material, .needed = materialCount(row, i), .owned = owned});
    }
    return recipe;
}

std::vector<ItemEquip*> EquipMaker::getIronsmithEquip() {
    std::vector<ItemEquip*> list;
    for (ItemEquip* equip : bagData().getEquips()) {
        const int tableId = equip->GetTableId();
        if (!equip->CanLevelUp() || std::ranges::count(list, tableId, &Item::GetTableId) > 0) continue;
        // The recipe that consumes the piece decides, not the one that makes it.
        if (recipeUsing(tableId).integer(EquipManufacture::AtSmith) != 0) list.push_back(equip);
    }
    return list;
}

Row EquipMaker::getProductTableData(int equipId) {
    return rowsOf(TableId::EquipManufacture).findIf([&](Row recipe) {
        return recipe.integer(EquipManufacture::Product) == equipId;
    });
}

int EquipMaker::FindEquipWithId(int equipId) {
    return idOf(getProductTableData(equipId));
}

int EquipMaker::__FindEquipWithMaterialId(int tableId) {
    return idOf(recipeUsing(tableId));
}

// Item pointers from getProduct() must not be used after this.
void EquipMaker::Release() {
    m_Items.destroyAll();
}
