// Items that exist only to be shown, such as a recipe's materials: at most one per table id.
#pragma once

#include <map>

#include "core/Handle.h"

class Item;

class TemporaryItems {
public:
    // Null for a table id of no known class.
    Item* get(int tableId);
    void destroyAll();

private:
    std::map<int, Handle<Item>> mItems;
};
