/*
 * Gives all item classes one way to read their different tables. The class passed to the
 * constructor picks a Layout, which names the table and the column of each shared property;
 * SetTableId then binds the item to its row, and the getters read that row through the layout.
 * Price, rules, count and binding are kept in the item itself. The static lookups use the same
 * layouts without making an item.
 */
#include "data/item/Item.h"

#include <ctime>

#include "core/SystemTimer.h"
#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectHero.h"

namespace {

// Reads as 0 or as the empty text.
constexpr int kNoColumn = -1;

// As YYYYMMDD.
int serverDay() {
    // Without a timer the day is 0, which comes before any real first day, so no discount applies.
    const SystemTimer* timer = SystemTimer::GetSingleton();
    if (!timer) return 0;
    const std::tm date = timer->GetServerDate();
    // tm_year counts from 1900 and tm_mon from 0. With the year in the highest digits and the day
    // in the lowest, comparing two such numbers as integers compares the days.
    return (date.tm_year + 1900) * 10'000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

}  // namespace

// The layouts below are filled by position, so a new field needs an entry at the same place in
// each of them; kNoColumn stands where a table lacks the property.
struct Item::Layout {
    TableId table;
    TableIndex name, color, icon, type, info, price, salePrice, maxCount, rule, level;
};

// The layouts are static, so the reference that each item keeps stays valid for the whole run.
const Item::Layout& Item::layoutOf(ItemClass itemClass) {
    static constexpr Layout kEquip{TableId::Equip, Equip::Name, Equip::Color, Equip::Icon,
                                   kNoColumn,      Equip::Info, Equip::Price, Equip::SalePrice,
                                   kNoColumn,      Equip::Rule, Equip::Level};
    static constexpr Layout kGem{TableId::Gem, Gem::Name,      Gem::Color,    Gem::Icon, Gem::Type, Gem::Info,
                                 Gem::Price,   Gem::SalePrice, Gem::MaxCount, Gem::Rule, kNoColumn};
    static constexpr Layout kCommon{TableId::CommonItem,  CommonItem::Name, CommonItem::Color, CommonItem::Icon,
                                    CommonItem::Type,     CommonItem::Info, CommonItem::Price, CommonItem::SalePrice,
                                    CommonItem::MaxCount, CommonItem::Rule, kNoColumn};
    static constexpr Layout kTask{TableId::QuestItem,  QuestItem::Name, QuestItem::Color, QuestItem::Icon,
                                  QuestItem::Type,     QuestItem::Info, kNoColumn,        kNoColumn,
                                  QuestItem::MaxCount, QuestItem::Rule, kNoColumn};
    switch (itemClass) {
        case ItemClass::Equip: return kEquip;
        case ItemClass::Gem: return kGem;
        case ItemClass::Common: return kCommon;
        case ItemClass::Task: break;
    }
    return kTask;
}

Item::Item(ItemClass itemClass, X_GUID guid) : Object(OBJECT_TYPE::Item, guid), mLayout(layoutOf(itemClass)) {}

// Call this before SetItemData, which needs the id to tell the class, and before SetPrice, whose
// price it would overwrite. The row is replaced even when the id is unknown, while the rules then
// stay as they were.
void Item::SetTableId(int tableId) {
    mTableId = tableId;
    mRow = findRow(mLayout.table, tableId);
    if (mRow) SetRule(mRow.integer(mLayout.rule));
    mPrice = mRow.integer(mLayout.price);
}

ItemClass Item::GetClass() const {
    return itemClassOf(mTableId);
}

ItemType Item::GetTableType() const {
    return itemTypeOf(mTableId);
}

void Item::SetItemData(const ItemData* record) {
    if (!record) return;
    SetBind(record->bind);
    // Other classes ignore the record's count and keep the one they have, 1 from the start.
    if (isStackable(GetClass())) mCount = record->count;
}

std::string Item::GetName() const {
    return mRow.text(mLayout.name);
}

std::string Item::GetColor() const {
    return mRow.text(mLayout.color);
}

std::string Item::GetIcon() const {
    return mRow.text(mLayout.icon);
}

std::string Item::GetType() const {
    return mRow.text(mLayout.type);
}

std::string Item::GetInfo() const {
    return mRow.text(mLayout.info);
}

int Item::GetMaxCount() const {
    // An item without a row gives -1; equipment with a row gives 0 here, as its layout has no such
    // column.
    return mRow ? mRow.integer(mLayout.maxCount) : -1;
}

int Item::GetPrice() const {
    // A first day of 0 means that no discount is set, and the calendar is not asked.
    if (mDiscount.firstDay == 0) return mPrice;
    const int today = serverDay();
    return mDiscount.firstDay <= today && today <= mDiscount.lastDay ? mDiscount.price : mPrice;
}

void Item::SetPrice(int price, const Discount& discount) {
    mPrice = price;
    mDiscount = discount;
}

int Item::GetSalePrice() const {
    return mRow.integer(mLayout.salePrice);
}

void Item::SetRule(int ruleId) {
    mRules = findRow(TableId::ItemRuler, ruleId);
}

bool Item::Rule(RULE rule) const {
    // The flag's number is its distance from FirstRule, so BindsWhenWorn reads the column five
    // further on.
    const TableIndex column = columnAt(ItemRuler::FirstRule, static_cast<int>(rule));
    // Keeps a number outside the flags from reading some unrelated column; such a rule counts as
    // not set.
    const bool exists = rule >= RULE{0} && column.value <= static_cast<int>(ItemRuler::LastRule);
    return exists && mRules.integer(column) != 0;
}

bool Item::isHeroBindEquip(const ObjectHero* hero) const {
    // An item without an owner belongs to nobody, even if the hero's own GUID is none.
    return hero && mBound && !mOwner.isNone() && mOwner == hero->GetGUID();
}

std::optional<ItemInfo> Item::findInfo(ItemClass itemClass, int tableId) {
    const Layout& layout = layoutOf(itemClass);
    const Row row = findRow(layout.table, tableId);
    if (!row) return std::nullopt;
    // The level is real for equipment only; the other layouts have no column for it, so it reads
    // as 0.
    return ItemInfo{row.text(layout.name), row.text(layout.color), row.text(layout.icon), row.integer(layout.level)};
}

std::optional<ItemInfo> Item::getEquipInfoById(int tableId) {
    return findInfo(ItemClass::Equip, tableId);
}

std::optional<ItemInfo> Item::getGemItemInfoById(int tableId) {
    return findInfo(ItemClass::Gem, tableId);
}

std::optional<ItemInfo> Item::getCommonItemInfoById(int tableId) {
    return findInfo(ItemClass::Common, tableId);
}

std::optional<ItemInfo> Item::getQuestItemInfoById(int tableId) {
    return findInfo(ItemClass::Task, tableId);
}
