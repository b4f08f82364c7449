// A piece of equipment, or a material for one, bound to its row of Equip.tab.
#pragma once

#include <string>
#include <vector>

#include "core/table/CellValues.h"
#include "data/item/Item.h"

using EM_ATTRIBUTE = AttributeId;

enum class EquipSubClass { Normal, Material, Advanced };

class ItemEquip final : public Item {
public:
    struct Attr {
        EM_ATTRIBUTE id;
        int value;
    };

    explicit ItemEquip(X_GUID guid) : Item(ItemClass::Equip, guid) {}

    void SetTableId(int tableId) override;
    void SetItemData(const ItemData* record) override;
    int GetLevel() const override;
    int GetMaxCount() const override { return 1; }

    int getAttack() const;
    int getDefense() const;
    int getHP() const;
    int getMP() const;
    // The load that it puts on the hero who wears it.
    int getBearPoint() const;
    // 0 when the item does not add that attribute.
    int getAddAttr(EM_ATTRIBUTE attribute) const;
    // One line of text for each thing that it adds.
    std::vector<std::string> getAddAttr() const;

    int GetStar() const { return mStar; }
    void SetStar(std::uint8_t star) { mStar = star; }
    bool isEquiped() const { return mEquipped; }
    void SetEquiped(int equipped) { mEquipped = equipped == 1; }
    // The copies that this item stands for in the equipment list last built.
    int GetCounterNum() const { return mCounter; }
    void SetCounterNum(int copies) { mCounter = copies; }

    EquipSubClass GetSubClass() const;
    bool isMaterial() const { return GetSubClass() == EquipSubClass::Material; }
    bool CanLevelUp() const;
    DropInfo getDropInfo() const;

private:
    std::vector<Attr> mAttributes;
    std::uint8_t mStar = 0;
    bool mEquipped = false;
    int mCounter = 0;
};
