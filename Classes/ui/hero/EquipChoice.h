// The equipment that a hero may wear, the pieces that the player has ticked for it, and what stands in the way of
// ticking another.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Handle.h"

class Item;
class ItemEquip;
class ObjectHero;

class EquipChoice {
public:
    enum class Obstacle { None, NoFreeSlot, TooHeavy, OnePerHero };

    EquipChoice() = default;
    // What the hero wears comes first, and is ticked.
    explicit EquipChoice(const ObjectHero& hero);

    std::size_t size() const { return mPieces.size(); }
    // Null once the piece has left the bag.
    ItemEquip* itemAt(std::size_t entry) const { return mPieces[entry]; }

    bool isChecked(const ItemEquip& piece) const;
    // In the order in which they were ticked.
    std::vector<Item*> checkedItems() const;
    bool hasLostCheckedItem() const;
    int load() const;
    int bearPoints() const { return mBearPoints; }

    // For a piece that is not ticked.
    Obstacle obstacleTo(const ItemEquip& piece) const;
    bool isTooHeavy(const ItemEquip& piece) const;
    // Whether a ticked piece forbids a second of this kind.
    bool isUniqued(const ItemEquip& piece) const;

    void toggle(ItemEquip& piece);

private:
    int mBearPoints = 0;
    std::vector<Handle<ItemEquip>> mPieces;
    std::vector<Handle<ItemEquip>> mChecked;
};
