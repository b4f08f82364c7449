#include "ui/hero/BookChoice.h"

#include <algorithm>

#include "data/DataPool.h"
#include "data/item/ItemCommon.h"
#include "data/item/SelfBagData.h"

BookChoice::BookChoice(const std::vector<ItemCommon*>& chosen) {
    for (Item* item : bagData().getItems(EM_ITEM_CONTAINER_TYPE::ItemBag)) {
        auto* book = dynamic_cast<ItemCommon*>(item);
        if (!book || book->GetTableType() != ItemType::SkillBook) continue;
        mEntries.insert(mEntries.end(), static_cast<std::size_t>(std::max(book->GetCount(), 0)), book);
    }
    for (const ItemCommon* book : chosen) chooseCopyOf(book);
}

void BookChoice::chooseCopyOf(const ItemCommon* book) {
    for (std::size_t entry = 0; entry < size(); ++entry) {
        if (bookAt(entry) == book && !isChosen(entry)) return toggle(entry);
    }
}

bool BookChoice::isChosen(std::size_t entry) const {
    return std::ranges::count(mChosen, entry) > 0;
}

void BookChoice::toggle(std::size_t entry) {
    const auto chosen = std::ranges::find(mChosen, entry);
    if (chosen == mChosen.end()) {
        if (mChosen.size() < kMostBooks) mChosen.push_back(entry);
        return;
    }
    // Whichever copy is put back, it is the stack's earliest place in the order that goes.
    const auto earliest = std::ranges::find(mChosen, bookAt(entry), [this](std::size_t each) { return bookAt(each); });
    std::iter_swap(chosen, earliest);
    mChosen.erase(earliest);
}

std::vector<Handle<ItemCommon>> BookChoice::books() const {
    std::vector<Handle<ItemCommon>> books;
    for (const std::size_t entry : mChosen) books.push_back(mEntries[entry]);
    return books;
}
