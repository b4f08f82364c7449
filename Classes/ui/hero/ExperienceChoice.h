// The experience items in the bag, one entry for each unit, those of them that the player has picked for a hero, and
// the level to which these would take it.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "core/Handle.h"

class Item;
class ObjectHero;

class ExperienceChoice {
public:
    struct Progress {
        int level = 1;
        int exp = 0;

        bool operator==(const Progress&) const = default;
    };

    // Pairs of a stack and how many of it to use.
    struct Request {
        std::vector<Item*> items;
        std::vector<int> counts;
    };

    ExperienceChoice() = default;
    // Lists the bag as it is now, the highest table id first, with nothing picked.
    explicit ExperienceChoice(const ObjectHero& hero);

    std::size_t size() const { return mEntries.size(); }
    // Null once the stack has left the bag.
    Item* itemAt(std::size_t entry) const { return mStacks[mEntries[entry]].item; }
    bool isPicked(std::size_t entry) const { return mPickedEntries.contains(entry); }

    // Picks the entry or puts it back. False, and no change, for a pick when the hero would be at its limit already.
    bool toggle(std::size_t entry);
    Progress prediction() const { return getTotalExp(mStart, mAddedExp, levelCap()); }
    // In the order of the picks; units of one stack that were picked in a row make one pair.
    Request request() const;
    // The picks have gone to the server: until its answer their experience counts no longer, neither when one is put
    // back nor when it is picked again.
    void markSent();

    static Progress getTotalExp(Progress start, int added, int cap);

private:
    struct Stack {
        Handle<Item> item;
        int exp = 0;
    };

    static int levelCap();

    Progress mStart;
    std::vector<Stack> mStacks;
    // The stack of each entry, and of each pick in turn.
    std::vector<std::size_t> mEntries;
    std::vector<std::size_t> mPicks;
    std::set<std::size_t> mPickedEntries;
    std::set<std::size_t> mSentEntries;
    int mAddedExp = 0;
};
