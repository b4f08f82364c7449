/*
 * Keeps the ticked pieces as handles beside the list on offer, so a piece that leaves the bag
 * turns into a null handle instead of a dangling pointer. The load, the slot count and the list to
 * send are worked out afresh from the ticked pieces still living. Callers ask obstacleTo() first
 * and then call toggle(), which itself refuses nothing.
 */
#include "ui/hero/EquipChoice.h"

#include <algorithm>

#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"

EquipChoice::EquipChoice(const ObjectHero& hero) : mBearPoints(hero.GetBearPoint()) {
    const std::vector<ItemEquip*> pieces = objectManager().getHeroCanUseEquips(&hero);
    // The manager's list is taken back to front, which is what brings the worn pieces to the head.
    mPieces.assign(pieces.rbegin(), pieces.rend());
    for (ItemEquip* piece : mPieces) {
        if (hero.ISEquiped(piece)) mChecked.emplace_back(piece);
    }
}

bool EquipChoice::isChecked(const ItemEquip& piece) const {
    return std::ranges::count(mChecked, &piece, &Handle<ItemEquip>::get) > 0;
}

std::vector<Item*> EquipChoice::checkedItems() const {
    const std::vector<ItemEquip*> pieces = livingIn(mChecked);
    return {pieces.begin(), pieces.end()};
}

bool EquipChoice::hasLostCheckedItem() const {
    return livingIn(mChecked).size() != mChecked.size();
}

int EquipChoice::load() const {
    int sum = 0;
    for (const ItemEquip* piece : livingIn(mChecked)) sum += piece->getBearPoint();
    return sum;
}

EquipChoice::Obstacle EquipChoice::obstacleTo(const ItemEquip& piece) const {
    if (livingIn(mChecked).size() >= ObjectHero::kEquipSlots) return Obstacle::NoFreeSlot;
    if (isTooHeavy(piece)) return Obstacle::TooHeavy;
    return isUniqued(piece) ? Obstacle::OnePerHero : Obstacle::None;
}

bool EquipChoice::isTooHeavy(const ItemEquip& piece) const {
    // Reaching the limit exactly is allowed: with 10 points and a load of 7, a piece of 3 fits and
    // one of 4 does not.
    return load() + piece.getBearPoint() > mBearPoints;
}

bool EquipChoice::isUniqued(const ItemEquip& piece) const {
    return std::ranges::any_of(mChecked, [&](const ItemEquip* checked) {
        // The rule is read from the ticked piece, whose handle may be null by now.
        return checked && checked->Rule(RULE::OnePerHero) && checked->GetTableId() == piece.GetTableId();
    });
}

void EquipChoice::toggle(ItemEquip& piece) {
    if (std::erase(mChecked, &piece) == 0) mChecked.emplace_back(&piece);
}
