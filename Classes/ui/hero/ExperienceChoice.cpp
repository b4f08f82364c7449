/*
 * Unrolls stacks of experience cards into single entries and keeps a running sum of the experience
 * picked. Entries point to stacks by index, and picks record stacks in turn, so request() can fold
 * neighbouring picks into counts. After markSent() the picks stay, but they no longer weigh in the
 * sum.
 */
#include "ui/hero/ExperienceChoice.h"

#include <algorithm>

#include "core/table/Columns.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"
#include "data/rules/GameHelper.h"

ExperienceChoice::ExperienceChoice(const ObjectHero& hero) : mStart{hero.GetLevel(), hero.GetExp()} {
    std::vector<Item*> items = bagData().getItems(EM_ITEM_CONTAINER_TYPE::ItemBag);
    std::erase_if(items, [](const Item* item) { return item->GetTableType() != ItemType::ExperienceCard; });
    std::ranges::stable_sort(items, std::greater{}, &Item::GetTableId);
    for (Item* item : items) {
        // Each unit gets an entry holding the index that the stack is about to take, so this must
        // come before the push_back. A count of 3 gives three equal entries; a negative count is
        // raised to 0 before the cast.
        mEntries.insert(mEntries.end(), static_cast<std::size_t>(std::max(item->GetCount(), 0)), mStacks.size());
        mStacks.push_back({item, item->GetTableData().integer(CommonItem::Exp)});
    }
}

bool ExperienceChoice::toggle(std::size_t entry) {
    const std::size_t stack = mEntries.at(entry);
    if (mPickedEntries.erase(entry) > 0) {
        // Units of a stack are interchangeable, so the first pick of that stack goes, whichever
        // entry was tapped.
        mPicks.erase(std::ranges::find(mPicks, stack));
        if (!mSentEntries.contains(entry)) mAddedExp -= mStacks[stack].exp;
        return true;
    }
    // The cap is tested before the card is added, so the last card accepted may carry more than
    // the hero can use.
    if (prediction().level >= levelCap()) return false;
    mPickedEntries.insert(entry);
    mPicks.push_back(stack);
    // A card that was sent is on its way to the hero already, however often it is put back and picked again.
    if (!mSentEntries.contains(entry)) mAddedExp += mStacks[stack].exp;
    return true;
}

ExperienceChoice::Request ExperienceChoice::request() const {
    Request request;
    for (const std::size_t stack : mPicks) {
        Item* item = mStacks[stack].item;
        if (!item) continue;
        // Picks of stacks A, A, B, A become the pairs A 2, B 1, A 1.
        if (request.items.empty() || request.items.back() != item) {
            request.items.push_back(item);
            request.counts.push_back(0);
        }
        ++request.counts.back();
    }
    return request;
}

void ExperienceChoice::markSent() {
    mSentEntries = mPickedEntries;
    mAddedExp = 0;
}

ExperienceChoice::Progress ExperienceChoice::getTotalExp(Progress start, int added, int cap) {
    const int missing = GameHelper::GetHeroExpByLevel(start.level) - start.exp;
    // If level 5 needs 100 and the hero has 40, then 60 are missing: adding 60 stays at level 5
    // with 100, adding 61 gives level 6 with 1.
    if (added == 0 || added <= missing) return {start.level, start.exp + added};

    int left = added - missing;
    for (int level = start.level + 1; level < cap; ++level) {
        const int needed = GameHelper::GetHeroExpByLevel(level);
        if (left < needed) return {level, left};
        left -= needed;
    }
    return {cap, GameHelper::GetHeroExpByLevel(cap)};
}

int ExperienceChoice::levelCap() {
    return playerData().GetLevel() + ObjectHero::kLevelsAbovePlayer;
}
