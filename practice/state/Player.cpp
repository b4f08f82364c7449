/*
 * Implements the saved state of a player: identities, lookups, reserves that grow back with time,
 * the list of saved fields and a final sanity check. Identities combine the player's number with a
 * serial that only counts up, and the lookups search the player's own lists by them. Reserves do
 * no work between calls; regain() settles the elapsed time when asked. The fields() methods serve
 * loading and saving alike, while check() judges the state as a whole and changes nothing.
 */
#include "practice/state/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "practice/state/Archive.h"
#include "server/Common/ItemData.h"

namespace practice {
namespace {

// Returns a pointer into the list itself, or nullptr. Adding or removing elements can invalidate
// it, so don't hold it across such a change.
template <class List>
auto* findByGuid(List& list, X_GUID guid) {
    const auto found = std::ranges::find(list, guid, &List::value_type::guid);
    return found == list.end() ? nullptr : &*found;
}

// The client shows a level in 16 bits.
constexpr int kHighestLevel = std::numeric_limits<std::int16_t>::max();

bool isLevel(int level) {
    return level >= 1 && level <= kHighestLevel;
}

bool isAmount(int amount) {
    return amount >= 0 && amount <= kMostOfAnything;
}

// The high word keeps the players apart, and clear of the wood guardians, whose identities are their table ids.
X_GUID guidOf(int player, int serial) {
    // Player 1 with serial 5 gets 0x100000005. The serial passes through 32 unsigned bits so that
    // its sign could never spread into the player's half.
    return X_GUID(static_cast<std::uint64_t>(player) << 32 | static_cast<std::uint32_t>(serial));
}

}  // namespace

// The bag follows from the kind and isn't saved, so the two can't disagree.
EM_ITEM_CONTAINER_TYPE Item::bag() const {
    return itemClassOf(kind) == ItemClass::Equip ? EM_ITEM_CONTAINER_TYPE::EquipBag : EM_ITEM_CONTAINER_TYPE::ItemBag;
}

void Item::fields(Archive& archive) {
    archive("guid", guid);
    archive("kind", kind);
    archive("slot", slot);
    archive("count", count);
    archive("boundTo", boundTo);
}

void Hero::fields(Archive& archive) {
    archive("guid", guid);
    archive("kind", kind);
    // Required, so that a damaged file is reported instead of setting the hero back to level 1.
    archive.required("level", level);
    archive.required("exp", exp);
    archive("quality", quality);
    archive("bearPoints", bearPoints);
    archive("skills", skills);
    archive("equipment", equipment);
}

// Settles whole periods and leaves the remainder running. With a period of 10, since at 100 and
// now at 135, three points are added and since moves to 130, so the last 5 seconds still count.
void Reserve::regain(Seconds now, Seconds period, int limit) {
    // An amount above the limit is left as it is, not cut down. While full, since isn't moved on;
    // spend() makes up for that.
    if (amount >= limit || period <= 0) return;
    // If the clock was set back, since would lie in the future and the periods would come out
    // negative.
    since = std::min(since, now);
    const Seconds periods = (now - since) / period;
    since += periods * period;
    // Capped before the cast to int, so a long absence can't produce a number too large for it.
    amount = static_cast<int>(std::min<Seconds>(amount + periods, limit));
}

// Call regain() first: the test for fullness reads the stored amount. Whether the amount covers
// the cost is for the caller to check.
void Reserve::spend(int cost, Seconds now, int limit) {
    // Growth starts anew when a full reserve is first drawn on. Otherwise all the time it stood
    // full would count, and the next regain() would refill it at once.
    if (amount >= limit) since = now;
    amount -= cost;
}

void Reserve::fields(Archive& archive) {
    archive("amount", amount);
    archive("since", since);
}

void Offer::fields(Archive& archive) {
    archive("guid", guid);
    archive("kind", kind);
    archive("sprite", sprite);
    archive("taken", taken);
}

void StageRecord::fields(Archive& archive) {
    archive("stars", stars);
    archive("wins", wins);
    archive("winsToday", winsToday);
}

void Letter::fields(Archive& archive) {
    archive("index", index);
    archive("type", type);
    archive("value", value);
    archive("sender", sender);
    archive("senderName", senderName);
    archive("title", title);
    archive("text", text);
    archive("sent", sent);
    archive("opened", opened);
}

void ArenaStanding::fields(Archive& archive) {
    archive("rank", rank);
    archive("challengesToday", challengesToday);
    archive("awardDue", awardDue);
}

void Order::fields(Archive& archive) {
    archive("charge", charge);
    archive("delivered", delivered);
}

X_GUID Player::guid() const {
    // Serial 0 is the player; newGuid() counts up before use, so its first serial is 1.
    return guidOf(number, 0);
}

X_GUID Player::newGuid() {
    return guidOf(number, ++lastSerial);
}

Item* Player::findItem(X_GUID item) {
    return findByGuid(items, item);
}

const Item* Player::findItem(X_GUID item) const {
    return item.isNone() ? nullptr : findByGuid(items, item);
}

int Player::countItems(int kind) const {
    int total = 0;
    for (const Item& item : items) total += item.kind == kind ? item.count : 0;
    return total;
}

Hero* Player::findHero(X_GUID hero) {
    return findByGuid(heroes, hero);
}

// The player's own heroes are searched before the guests.
const Hero* Player::findFighter(X_GUID hero) const {
    const Hero* own = findByGuid(heroes, hero);
    return own ? own : findByGuid(guests, hero);
}

bool Player::ownsHero(int kind) const {
    return std::ranges::find(heroes, kind, &Hero::kind) != heroes.end();
}

// Ask only with a real item's identity: empty equipment slots hold the default one, which would
// match the first hero with a free slot.
const Hero* Player::wearerOf(X_GUID item) const {
    for (const Hero& hero : heroes) {
        if (std::ranges::find(hero.equipment, item) != hero.equipment.end()) return &hero;
    }
    return nullptr;
}

// Returns a copy, all zeros for a stage never recorded, and adds no entry to the map. Changes to
// the result don't reach the player.
StageRecord Player::stage(int id) const {
    const auto found = stages.find(id);
    return found == stages.end() ? StageRecord{} : found->second;
}

void Player::check() const {
    // A number of at least 1 also keeps the high word of every identity from being zero.
    if (number < 1 || name.empty() || level < 1 || heroes.empty() || heroes.size() > kMaxHeroes) {
        throw std::runtime_error("the player is incomplete");
    }
    const int amounts[] = {exp, coins, gems, wood, bearPoints, actionPoints.amount};
    if (!isLevel(level) || !std::ranges::all_of(amounts, isAmount)) throw std::runtime_error("a value is out of range");
    for (const Hero& hero : heroes) {
        if (!isLevel(hero.level) || !isAmount(hero.exp) || !isAmount(hero.bearPoints)) {
            throw std::runtime_error("a hero's value is out of range");
        }
    }
    // The cast turns a negative place into a huge number, so one comparison covers both ends of
    // the range.
    if (static_cast<std::size_t>(grove.guardianPlace) >= kTeamSize) throw std::runtime_error("the grove is unguarded");
    // Slots are counted per bag: equipment and a stack may both have slot 3, but two stacks may
    // not. The emplace below reports a place already in use.
    std::set<std::pair<EM_ITEM_CONTAINER_TYPE, int>> places;
    for (const Item& item : items) {
        const bool isItem = itemClassOf(item.kind) == ItemClass::Equip || isStackable(itemClassOf(item.kind));
        const bool inBag = item.slot >= 0 && item.slot < static_cast<int>(kMaxItemEntries);
        if (!isItem || !inBag || item.count < 1 || item.count > kLargestStack ||
            !places.emplace(item.bag(), item.slot).second) {
            throw std::runtime_error("an item is impossible");
        }
    }
}

// Every save has held the player's identity, serial, amounts and bag from the first. Taking a default for one of them
// would write the default back at the next save.
void Player::fields(Archive& archive) {
    archive.required("number", number);
    archive.required("lastSerial", lastSerial);
    archive.required("userId", userId);
    archive.required("name", name);
    archive("today", today);
    archive.required("level", level);
    archive.required("exp", exp);
    archive.required("coins", coins);
    archive.required("gems", gems);
    archive.required("wood", wood);
    archive.required("bearPoints", bearPoints);
    archive("actionPoints", actionPoints);
    archive("actionPointPurchases", actionPointPurchases);
    archive("bearPointPurchases", bearPointPurchases);
    archive("guideGroup", guideGroup);
    archive.required("items", items);
    // Optional for the archive, yet check() throws when there are no heroes.
    archive("heroes", heroes);
    archive("guests", guests);
    archive("team", team);
    archive("offers", offers);
    archive("freeRefreshes", freeRefreshes);
    // The archive writes the int keys of a map as field names and turns them back into numbers on
    // loading.
    archive("stages", stages);
    archive("activities", activities);
    archive("tasksHandedIn", tasksHandedIn);
    archive("achievementsClaimed", achievementsClaimed);
    archive("deeds", deeds);
    archive("giftsRedeemed", giftsRedeemed);
    archive("orders", orders);
    archive("grove", grove);
    archive("mail", mail);
    archive("arena", arena);
    archive("blood", blood);
    archive("escort", escort);
}

}  // namespace practice
