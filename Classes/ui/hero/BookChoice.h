// The skill books in the bag, one entry for each copy, and those of them that the player has chosen.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Handle.h"

class ItemCommon;

class BookChoice {
public:
    static constexpr std::size_t kMostBooks = 5;

    BookChoice() = default;
    // Lists the bag as it is now. Each book of the earlier choice ticks one copy, if the bag still has one.
    explicit BookChoice(const std::vector<ItemCommon*>& chosen);

    std::size_t size() const { return mEntries.size(); }
    // Null once the stack has left the bag.
    ItemCommon* bookAt(std::size_t entry) const { return mEntries[entry]; }
    bool isChosen(std::size_t entry) const;

    // A book more than the most is ignored.
    void toggle(std::size_t entry);
    // In the order in which they were chosen.
    std::vector<Handle<ItemCommon>> books() const;

private:
    void chooseCopyOf(const ItemCommon* book);

    std::vector<Handle<ItemCommon>> mEntries;
    std::vector<std::size_t> mChosen;
};
