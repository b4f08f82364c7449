// Everything that is saved about one player. Rules change it freely: the world works out what to tell the client, and
// undoes the changes when a request is refused. An area with much to keep adds a struct of its own.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/table/CellValues.h"
#include "practice/state/Activities.h"
#include "practice/state/BloodStanding.h"
#include "practice/state/EscortStanding.h"
#include "practice/state/Grove.h"
#include "practice/world/Calendar.h"
#include "server/Common/GameDefine.h"

namespace practice {

class Archive;

// The client's counters are 32 bits wide: no amount grows beyond this.
inline constexpr int kMostOfAnything = 2'000'000'000;
// The wire has one byte for the size of a stack.
inline constexpr int kLargestStack = 255;

// A piece of equipment or a stack. Here and below, a kind is a table id.
struct Item {
    X_GUID guid;
    int kind = -1;
    int slot = 0;
    int count = 1;
    X_GUID boundTo = {};

    EM_ITEM_CONTAINER_TYPE bag() const;

    void fields(Archive& archive);
    bool operator==(const Item&) const = default;
};

struct Hero {
    X_GUID guid;
    int kind = -1;
    int level = 1;
    int exp = 0;
    int quality = 1;
    int bearPoints = 0;
    std::array<int, kMaxHeroSkills> skills = {-1, -1};
    std::array<X_GUID, kHeroEquipSlots> equipment = {};

    void fields(Archive& archive);
    bool operator==(const Hero&) const = default;
};

// An amount that grows back by one each period, up to a limit.
struct Reserve {
    int amount = 0;
    Seconds since = 0;  // when the running period began

    void regain(Seconds now, Seconds period, int limit);
    void spend(int cost, Seconds now, int limit);

    void fields(Archive& archive);
    bool operator==(const Reserve&) const = default;
};

struct Offer {
    X_GUID guid;
    int kind = -1;
    bool sprite = false;  // the player has this hero, and gets its evolve items instead
    bool taken = false;

    void fields(Archive& archive);
    bool operator==(const Offer&) const = default;
};

struct StageRecord {
    int stars = 0;
    int wins = 0;
    int winsToday = 0;

    void fields(Archive& archive);
    bool operator==(const StageRecord&) const = default;
};

struct Letter {
    int index = 0;
    MailType type = MailType::System;
    int value = 0;  // a system mail's sub type; above 0 in a raid report that offers revenge
    X_GUID sender = {};
    std::string senderName = {};
    std::string title = {};
    std::string text = {};
    Seconds sent = 0;
    bool opened = false;

    void fields(Archive& archive);
    bool operator==(const Letter&) const = default;
};

struct ArenaStanding {
    int rank = -1;  // from 0; -1 before the first visit
    int challengesToday = 0;
    Seconds awardDue = 0;

    void fields(Archive& archive);
    bool operator==(const ArenaStanding&) const = default;
};

struct Order {
    int charge = -1;
    bool delivered = false;

    void fields(Archive& archive);
    bool operator==(const Order&) const = default;
};

struct Player {
    int number = 0;
    int lastSerial = 0;
    std::string userId;
    std::string name;
    int today = 0;  // the date that the daily counts belong to

    int level = 1;
    int exp = 0;
    int coins = 0;
    int gems = 0;
    int wood = 0;
    int bearPoints = 0;  // not yet given to a hero
    Reserve actionPoints;
    int actionPointPurchases = 0;
    int bearPointPurchases = 0;
    int guideGroup = 0;

    std::vector<Item> items;
    std::vector<Hero> heroes;  // in the order of their slots
    std::vector<Hero> guests;  // lent heroes, who can join the team but are not in the hero list
    TeamGuids team = {};
    std::vector<Offer> offers;
    Reserve freeRefreshes;

    std::map<int, StageRecord> stages;
    Activities activities;
    std::set<int> tasksHandedIn;
    std::set<int> achievementsClaimed;
    std::map<int, int> deeds;  // see deed()
    std::set<int> giftsRedeemed;
    std::map<int, Order> orders;  // by bill number
    Grove grove;
    std::vector<Letter> mail;
    ArenaStanding arena;
    BloodStanding blood;
    EscortStanding escort;

    X_GUID guid() const;
    // For the player's items and heroes; never given twice.
    X_GUID newGuid();

    Item* findItem(X_GUID item);
    const Item* findItem(X_GUID item) const;
    int countItems(int kind) const;
    // In the hero list.
    Hero* findHero(X_GUID hero);
    // In the hero list or among the guests.
    const Hero* findFighter(X_GUID hero) const;
    bool ownsHero(int kind) const;
    const Hero* wearerOf(X_GUID item) const;
    StageRecord stage(int id) const;
    // The count or best mark of what an achievement asks for, where the rest of the state does not show it.
    int& deed(AchieveRule rule) { return deeds[static_cast<int>(rule)]; }

    // Throws when the state is one that no play could have led to.
    void check() const;

    void fields(Archive& archive);
    bool operator==(const Player&) const = default;
};

}  // namespace practice
