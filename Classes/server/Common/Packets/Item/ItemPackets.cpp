/*
 * Carries the change of one item in a body whose shape depends on the item's class. A mask built
 * from the values that are set goes ahead of them, and each value then follows its own bit. On
 * reading, the mask and `tableId` come from the wire before anything tests them.
 */
#include "server/Common/Packets/Item/ItemPackets.h"

namespace {

constexpr std::uint16_t kBindBit = 0x2;
// Means the owner for equipment and the count for other items, so it cannot be read without the
// class.
constexpr std::uint16_t kOwnerOrCountBit = 0x4;
constexpr std::uint16_t kEquippedBit = 0x8;
constexpr std::uint16_t kStarBit = 0x10;

std::uint16_t changeMask(const GCItemInfoPacket& info) {
    // Tests whether the optional is set, not its value, so a bind of 0 still travels. Equipment
    // with `bind` and `star` set gives 0x2 | 0x10 = 0x12.
    const int bind = info.bind ? kBindBit : 0;
    if (itemClassOf(info.tableId) != ItemClass::Equip) return bind | (info.count ? kOwnerOrCountBit : 0);
    return bind | (info.owner ? kOwnerOrCountBit : 0) | (info.equipped ? kEquippedBit : 0) | (info.star ? kStarBit : 0);
}

}  // namespace

void GCItemInfoPacket::fields(Wire& wire) {
    std::uint16_t mask = changeMask(*this);
    wire(container, item, mask, tableId, slot);
    wire.optional(mask & kBindBit, bind);

    // Has to follow the line that transfers `tableId`; earlier, a reader would choose the class
    // from the old id.
    const ItemClass itemClass = itemClassOf(tableId);
    if (itemClass == ItemClass::Equip) {
        wire.optional(mask & kOwnerOrCountBit, owner);
        wire.optional(mask & kEquippedBit, equipped);
        wire.optional(mask & kStarBit, star);
    } else if (isStackable(itemClass)) {
        wire.optional(mask & kOwnerOrCountBit, count);
    } else {
        // Makes `Fill` return false, although the fields above have already been transferred.
        wire.fail("the item is of no known class");
    }
}
