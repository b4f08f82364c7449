#include "server/Common/ItemData.h"

#include "engine/base/Log.h"
#include "server/Common/Wire.h"

void ItemData::fields(Wire& wire) {
    wire(tableId, bind, guid);
    const ItemClass itemClass = itemClassOf(tableId);
    if (itemClass == ItemClass::Equip) {
        wire(owner, equipped, star);
    } else if (isStackable(itemClass)) {
        wire(count);
    } else if (wire.ok()) {
        engine::logWarning("Item ", tableId, " is of no known class: its record has no tail");
    }
}
