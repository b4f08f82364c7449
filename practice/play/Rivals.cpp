/*
 * Builds opponents from a number and a level, and shows any player's heroes on the client.
 * makeRival() seeds its own dice with the number, then draws the heroes, trains each to the level
 * and dresses it. The order of the draws is part of the result: one draw more or less, or a change
 * in the tables, turns a known number into a different rival.
 */
#include "practice/play/Rivals.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "practice/play/Heroes.h"
#include "practice/play/Items.h"

namespace practice {
namespace {

// Far above the numbers of the real players.
constexpr int kFirstRival = 1'000'000;
constexpr int kLevelsPerHero = 3;
constexpr int kLevelsPerQuality = 18;
constexpr int kLevelsPerSkillLevel = 15;
constexpr int kLevelsPerEquip = 6;

// The two counts share no factor, so every pairing comes up before a name repeats.
constexpr std::array kNameStarts = {"Ash",   "Briar", "Cinder", "Dusk",  "Ember", "Frost", "Gale",
                                    "Holly", "Iron",  "Moss",   "Night", "Oak",   "Rain",  "Rook",
                                    "Salt",  "Storm", "Thorn",  "Wild",  "Wolf"};
constexpr std::array kNameEnds = {"blade", "brook", "crest", "fall", "fang",  "field", "heart", "helm", "mane",
                                  "mere",  "ridge", "shade", "song", "spear", "vale",  "ward",  "wing"};

std::string rivalName(int number) {
    // The 19 starts and 17 ends give 323 names. Number 19 is back at the first start but has
    // reached the third end: Ashcrest.
    const auto index = static_cast<std::size_t>(number);
    return engine::concat(kNameStarts[index % kNameStarts.size()], kNameEnds[index % kNameEnds.size()]);
}

void train(const Tables& tables, Hero& hero, int level) {
    hero.level = std::clamp(level, 1, tables.rows(TableId::HeroExp).back().key());
    // A rival of level 40 gains 2 quality steps, and 2 steps in each skill below.
    hero.quality = std::min(hero.quality + level / kLevelsPerQuality, tables.rows(TableId::HeroQuality).back().key());
    // Comes after level and quality, because the limit is looked up by both.
    hero.bearPoints = std::max(hero.bearPoints, bearPointLimit(tables, hero) / 2);
    for (int& skill : hero.skills) {
        // Takes the next key in the skill table as the skill's next level, and stops at the first
        // gap.
        for (int step = 0; step < level / kLevelsPerSkillLevel && tables.row(TableId::Skill, skill + 1); ++step)
            ++skill;
    }
}

// Different pieces that share the hero's bear points evenly.
void dress(const Tables& tables, Dice& dice, Player& rival, Hero& hero) {
    const int pieces = std::min<int>(hero.level / kLevelsPerEquip, kHeroEquipSlots);
    std::vector<int> kinds;
    for (const Row equip : tables.rows(TableId::Equip)) {
        // At level 20 a hero gets 3 pieces; with 90 bear points each may weigh up to 30, so any
        // three fit together.
        if (isWearable(equip) && equip.integer(Equip::BearPoint) * pieces <= hero.bearPoints)
            kinds.push_back(equip.key());
    }
    for (X_GUID& worn : std::span(hero.equipment).first(pieces)) {
        if (kinds.empty()) return;
        const int kind = dice.pick(kinds);
        // A kind is worn once per hero. If the kinds run out, the remaining slots stay empty.
        std::erase(kinds, kind);
        worn = rival.newGuid();
        rival.items.push_back({.guid = worn, .kind = kind, .slot = static_cast<int>(rival.items.size())});
    }
}

}  // namespace

Player makeRival(const Tables& tables, int number, int level) {
    Dice dice(static_cast<std::uint64_t>(number));
    Player rival;
    rival.number = kFirstRival + number;
    rival.name = rivalName(number);
    rival.level = level;
    // Level 7 gives 3 heroes, unless the configured team size is lower.
    const int size = std::min(1 + level / kLevelsPerHero, tables.config(ConfigKey::TeamSize));
    for (const int kind : drawHeroKinds(tables, dice, std::min<std::size_t>(size, kTeamSize))) {
        Hero hero = newHero(tables, rival.newGuid(), kind);
        train(tables, hero, level);
        dress(tables, dice, rival, hero);
        // Set before the hero is added, so that its team place equals its place in the list.
        rival.team[rival.heroes.size()] = hero.guid;
        rival.heroes.push_back(hero);
    }
    return rival;
}

int rivalNumber(X_GUID guid) {
    // The range check keeps the cast from overflowing. Identity 1000012 gives 12, and a real
    // player's small number gives a negative one.
    return guid.low == 0 && guid.high <= INT32_MAX ? static_cast<int>(guid.high) - kFirstRival : -1;
}

void showHeroesOf(Turn& turn, const Player& other) {
    GCNewHeroListPacket list = emptyHeroList(other, EM_HERO_CONTAINER_TYPE::HeroList, other.heroes.size());
    for (const Hero& hero : other.heroes) {
        HeroAttrData record = recordOf(turn.tables, other, hero);
        // The client holds none of these items, so their kinds stand in for their identities.
        for (X_GUID& worn : record.equipment) {
            // Slots whose item isn't found keep their value, so an empty slot stays empty.
            if (const Item* item = other.findItem(worn)) worn = X_GUID(static_cast<std::uint64_t>(item->kind));
        }
        list.entries.push_back({record, static_cast<std::int16_t>(list.entries.size())});
    }
    turn.send(list);
}

}  // namespace practice
