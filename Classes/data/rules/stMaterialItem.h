// One material that an upgrade needs, and how much of it the bags hold.
#pragma once

#include "core/Handle.h"

class Item;

struct stMaterialItem {
    Handle<Item> item;
    int needed = 0;
    int owned = 0;

    bool enough() const { return owned >= needed; }
};
