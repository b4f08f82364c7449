/*
 * Creates display items on first request and keeps them by table id until they are destroyed
 * together.
 */
#include "data/rules/TemporaryItems.h"

#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/object/ObjectManager.h"

Item* TemporaryItems::get(int tableId) {
    Handle<Item>& item = mItems[tableId];
    // A failed creation leaves a null entry, which the next call tries again.
    if (!item) item = objectManager().CreateItem(tableId);
    return item;
}

void TemporaryItems::destroyAll() {
    for (const auto& [tableId, item] : mItems) objectManager().DestroyItem(item);
    mItems.clear();
}
