/*
 * Reads the skill book columns of a common item and tells which level drops a given book.
 */
#include "data/item/ItemCommon.h"

#include <algorithm>

#include "core/table/Columns.h"

namespace {

// In the order of the books.
constexpr std::array<int, ItemCommon::kSkillBookIds.size()> kSkillBookLevels{100'107, 100'610, 101'007, 101'807};

}  // namespace

int ItemCommon::getSkillRate() const {
    // The table writes -1 for no rate, which would otherwise lower a sum of rates.
    const int rate = GetTableData().integer(CommonItem::SkillRate);
    return rate == -1 ? 0 : rate;
}

int ItemCommon::getSkillDoubleGroup() const {
    return GetTableData().integer(CommonItem::SkillDoubleGroup);
}

DropInfo ItemCommon::getDropInfo(int tableId) {
    const auto book = std::ranges::find(kSkillBookIds, tableId);
    if (book == kSkillBookIds.end()) return {};
    // Both arrays share one index: book 12'031'001 is at 2 and so gives level 101'007.
    return {DROP_TYPE::Level, kSkillBookLevels[book - kSkillBookIds.begin()]};
}
