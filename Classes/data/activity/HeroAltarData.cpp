/*
 * Builds one light altar for each row of the sacrifice table and reads costs and awards from the
 * tables on demand. Award names take two steps, from the altar's row to an award row and from
 * there to the items.
 */
#include "data/activity/HeroAltarData.h"

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectManager.h"

int HeroAltar::getOpenLevel() const {
    return mRow.integer(Sacrifice::OpenLevel);
}

int HeroAltar::getLimit() const {
    return mRow.integer(Sacrifice::Limit);
}

int HeroAltar::getCostItem() const {
    return mRow.integer(Sacrifice::CostItem);
}

int HeroAltar::getCostItemNum() const {
    return mRow.integer(Sacrifice::CostCount);
}

std::string HeroAltar::getCostItemName() const {
    // An unknown item gives the name of a default ItemInfo instead of failing.
    return ObjectManager::getItemInfoById(getCostItem()).value_or(ItemInfo()).name;
}

std::vector<std::string> HeroAltar::getAwardItems(bool special) const {
    const int line = mRow.integer(special ? Sacrifice::SpecialAward : Sacrifice::NormalAward);
    // The altar stores a line counted from 0, not a key, so the order of the award table matters.
    // A line out of range reads as empty texts.
    const Row awards = rowsOf(TableId::SacrificeAward)[line];

    std::vector<std::string> names;
    for (int i = 0; i < kSacrificeAwardCount; ++i) {
        const std::string& items = awards.text(columnAt(SacrificeAward::Items1, i * kSacrificeAwardStride));
        for (const int tableId : UtilTools::ConvertStringToIntVector(items)) {
            // Ids without item info are left out, so the list can be shorter than the table's.
            if (const auto info = ObjectManager::getItemInfoById(tableId)) names.push_back(info->name);
        }
    }
    return names;
}

void HeroAltarData::Initial() {
    // The altars hold views into the table, so this must run again after the tables are rebuilt;
    // pointers from getAltar() end here.
    mAltars.clear();
    for (const Row row : rowsOf(TableId::Sacrifice)) mAltars.emplace_back(row);
}

const HeroAltar* HeroAltarData::getAltar(int index) const {
    return index >= 0 && index < std::ssize(mAltars) ? &mAltars[index] : nullptr;
}
