// The wire record of an item. Its table id tells its class, and the class what the record ends with.
#pragma once

#include <cstdint>

#include "server/Common/X_GUID.h"

class Wire;

enum class ItemClass { Equip = 10, Gem = 11, Common = 12, Task = 13 };

// Any number may come back: only the four enumerators are classes.
constexpr ItemClass itemClassOf(int tableId) {
    return static_cast<ItemClass>(tableId / 1'000'000);
}

enum class ItemType { Material = 1, ExperienceCard = 2, SkillBook = 3, Tool = 4 };

// The two digits after the class, which tell common items apart.
constexpr ItemType itemTypeOf(int tableId) {
    return static_cast<ItemType>(tableId % 1'000'000 / 10'000);
}

constexpr bool isStackable(ItemClass itemClass) {
    return itemClass == ItemClass::Gem || itemClass == ItemClass::Common || itemClass == ItemClass::Task;
}

struct ItemData {
    int tableId = -1;
    std::uint8_t bind = 0;  // 1 when bound
    X_GUID guid;

    // Equipment only.
    X_GUID owner;
    std::uint8_t equipped = 0;  // 1 when worn
    std::uint8_t star = 0;

    // The other classes only.
    std::uint8_t count = 0;

    void fields(Wire& wire);
};
