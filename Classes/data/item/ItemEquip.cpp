/*
 * Adds to the base item what only equipment has: star, owner, worn state, basic values and extra
 * attributes. SetTableId copies the attributes out of the row into mAttributes, while the basic
 * values are read from the row at each call. The list of text lines joins both, and the grade
 * decides the subclass.
 */
#include "data/item/ItemEquip.h"

#include <algorithm>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "engine/base/Log.h"

namespace {

constexpr int kLargestShownValue = 999'999;
constexpr int kLastAltar = 4;

// Both ends belong to the range.
struct GradeRange {
    int lowest;
    int highest;

    bool holds(int grade) const { return grade >= lowest && grade <= highest; }
};

constexpr GradeRange kMaterialGrades{-4, -2};
constexpr GradeRange kAdvancedGrades{2, 5};

}  // namespace

void ItemEquip::SetTableId(int tableId) {
    Item::SetTableId(tableId);
    // Cleared before the row is checked, so that an unknown id does not leave the attributes of
    // the former one.
    mAttributes.clear();
    const Row row = GetTableData();
    if (!row) return;
    // Ids and values lie in pairs, kEquipAttributeStride columns apart; a pair with -1 in either
    // half is unused.
    for (int i = 0; i < kEquipAttributeCount; ++i) {
        const int id = row.integer(columnAt(Equip::AttributeId1, i * kEquipAttributeStride));
        const int value = row.integer(columnAt(Equip::AttributeValue1, i * kEquipAttributeStride));
        if (id != -1 && value != -1) mAttributes.push_back({static_cast<EM_ATTRIBUTE>(id), value});
    }
}

void ItemEquip::SetItemData(const ItemData* record) {
    // The base checks for null too, but only for itself; the record is read again below.
    if (!record) return;
    Item::SetItemData(record);
    SetStar(record->star);
    SetItemOwnerGUID(record->owner);
    SetEquiped(record->equipped);
}

int ItemEquip::GetLevel() const {
    return GetTableData().integer(Equip::Level);
}

int ItemEquip::getAttack() const {
    // A negative table value, such as -1, counts as 0; the three getters that follow do the same.
    return std::max(GetTableData().integer(Equip::Attack), 0);
}

int ItemEquip::getDefense() const {
    return std::max(GetTableData().integer(Equip::Defence), 0);
}

int ItemEquip::getHP() const {
    return std::max(GetTableData().integer(Equip::Hp), 0);
}

int ItemEquip::getMP() const {
    return std::max(GetTableData().integer(Equip::Mp), 0);
}

int ItemEquip::getBearPoint() const {
    return GetTableData().integer(Equip::BearPoint);
}

int ItemEquip::getAddAttr(EM_ATTRIBUTE attribute) const {
    // If an attribute is listed twice, the first one counts and the values are not added up.
    const auto found = std::ranges::find(mAttributes, attribute, &Attr::id);
    return found == mAttributes.end() ? 0 : found->value;
}

std::vector<std::string> ItemEquip::getAddAttr() const {
    std::vector<std::string> lines;
    const auto addLine = [&lines](Text label, int value) {
        // Basic values of 0 get no line.
        if (value > 0) lines.push_back(engine::concat(langText(label), value));
    };
    addLine(Text::AttackLabel, getAttack());
    addLine(Text::DefenceLabel, getDefense());
    addLine(Text::HpLabel, getHP());
    addLine(Text::MpLabel, getMP());

    for (const Attr& attribute : mAttributes) {
        // Relies on the order of EM_ATTRIBUTE: ids up to and including Mp get no line here. Values
        // above 999'999 are left out as well, and so are attributes without a row of their own.
        if (attribute.id <= EM_ATTRIBUTE::Mp || attribute.value > kLargestShownValue) continue;
        if (const Row row = findRow(TableId::AttributeData, attribute.id)) {
            lines.push_back(engine::concat(row.text(AttributeData::Name), "+", attribute.value));
        }
    }
    return lines;
}

// Grades -4 to -2 are material and 2 to 5 advanced; everything else, such as -1, 1 or 6, is
// normal.
EquipSubClass ItemEquip::GetSubClass() const {
    if (kMaterialGrades.holds(GetLevel())) return EquipSubClass::Material;
    return kAdvancedGrades.holds(GetLevel()) ? EquipSubClass::Advanced : EquipSubClass::Normal;
}

bool ItemEquip::CanLevelUp() const {
    const Row row = GetTableData();
    // A next equip of -1 marks the end of the chain.
    return row && row.integer(Equip::NextEquip) != -1;
}

DropInfo ItemEquip::getDropInfo() const {
    const Row row = GetTableData();
    const int place = row.integer(Equip::DropPlace);
    if (!row || place == -1) return {};
    // One column holds both kinds of place: 3 is altar 3, while 5 or more is taken as the id of a
    // level.
    return {place >= 0 && place <= kLastAltar ? DROP_TYPE::Altar : DROP_TYPE::Level, place};
}
