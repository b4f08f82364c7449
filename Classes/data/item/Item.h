// The base of all items. The millions of an item's table id tell its class, and each class reads a table of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/table/Row.h"
#include "data/item/ItemInfo.h"
#include "data/object/Object.h"
#include "server/Common/GameDefine.h"
#include "server/Common/ItemData.h"

class ObjectHero;
enum class TableId : int;

// The flags of an item's row in ItemRuler.tab.
enum class RULE { CanSell = 1, CanUse = 2, BindsWhenWorn = 5, OnePerHero = 6 };

enum class DROP_TYPE { None = -1, Altar, Level };

// Where an item can be won: the index of an altar or the id of a level.
struct DropInfo {
    DROP_TYPE type = DROP_TYPE::None;
    int value = -1;
};

// A shop's price for a day or several; the dates read YYYYMMDD and both count.
struct Discount {
    int price = 0;
    int firstDay = 0;
    int lastDay = 0;
};

class Item : public Object {
public:
    virtual void SetTableId(int tableId);
    int GetTableId() const { return mTableId; }
    Row GetTableData() const { return mRow; }
    ItemClass GetClass() const;
    ItemType GetTableType() const;

    virtual void SetItemData(const ItemData* record);

    // These are empty for an item without a row.
    std::string GetName() const;
    std::string GetColor() const;
    std::string GetIcon() const;
    std::string GetType() const;
    std::string GetInfo() const;

    // The grade of equipment; -1 for other items.
    virtual int GetLevel() const { return -1; }
    virtual int GetMaxCount() const;
    int GetCount() const { return mCount; }
    void SetCount(int count) { mCount = count; }

    // Today's price, by the server's calendar.
    int GetPrice() const;
    void SetPrice(int price, const Discount& discount);
    int GetSalePrice() const;

    void SetRule(int ruleId);
    bool Rule(RULE rule) const;

    void SetBind(std::uint8_t bind) { mBound = bind == 1; }
    bool isBindEquip() const { return mBound; }
    bool isHeroBindEquip(const ObjectHero* hero) const;
    X_GUID GetItemOwnerGUID() const { return mOwner; }
    void SetItemOwnerGUID(X_GUID hero) { mOwner = hero; }

    unsigned GetItemIndex() const { return mIndex; }
    void SetItemIndex(unsigned index) { mIndex = index; }
    // None and -1 for an item outside the bags.
    EM_ITEM_CONTAINER_TYPE GetItemVectorType() const { return mContainer; }
    void SetItemVectorType(EM_ITEM_CONTAINER_TYPE container) { mContainer = container; }
    int GetItemVectorPos() const { return mSlot; }
    void SetItemVectorPos(int slot) { mSlot = slot; }

    static std::optional<ItemInfo> getEquipInfoById(int tableId);
    static std::optional<ItemInfo> getGemItemInfoById(int tableId);
    static std::optional<ItemInfo> getCommonItemInfoById(int tableId);
    static std::optional<ItemInfo> getQuestItemInfoById(int tableId);

protected:
    Item(ItemClass itemClass, X_GUID guid);

private:
    // Where a class's table keeps what all items have.
    struct Layout;
    static const Layout& layoutOf(ItemClass itemClass);
    static std::optional<ItemInfo> findInfo(ItemClass itemClass, int tableId);

    const Layout& mLayout;
    int mTableId = -1;
    Row mRow;
    Row mRules;
    int mCount = 1;
    int mPrice = 0;
    Discount mDiscount;
    bool mBound = false;
    X_GUID mOwner;
    unsigned mIndex = ~0u;
    EM_ITEM_CONTAINER_TYPE mContainer = EM_ITEM_CONTAINER_TYPE::None;
    int mSlot = -1;
};
