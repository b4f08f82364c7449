#include "server/Common/ItemData.h"

#include "server/Common/Assert.h"
#include "server/Common/Wire.h"

namespace {

// The record simply has no tail then, and the message goes on.
void reportUnknownClass() try { X_ASSERT(0); } catch (int) {
}

}  // namespace

void ItemData::fields(Wire& wire) {
    wire(tableId, bind, guid);
    const ItemClass itemClass = itemClassOf(tableId);
    if (itemClass == ItemClass::Equip) {
        wire(owner, equipped, star);
    } else if (isStackable(itemClass)) {
        wire(count);
    } else if (wire.ok()) {
        reportUnknownClass();
    }
}
