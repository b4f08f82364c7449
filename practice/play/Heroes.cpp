/*
 * Creates heroes from their table row, raises them by experience, draws random kinds and fills the
 * packets that describe them. recordOf() works out a hero's fighting values through the same
 * Fighter that fights use, and reportHero() copies from that record, so lists and updates agree.
 * Level limits depend on the owner, so a player's level should be up to date before the heroes
 * gain experience.
 */
#include "practice/play/Heroes.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int kLevelsAbovePlayer = 5;

}  // namespace

Hero newHero(const Tables& tables, X_GUID guid, int kind) {
    const Row row = require(tables.row(TableId::HeroAttr, kind), Text::NoSuchHero);
    return {.guid = guid,
            .kind = kind,
            .level = row.integer(HeroAttr::Level),
            .exp = row.integer(HeroAttr::Exp),
            .quality = row.integer(HeroAttr::Quality),
            .bearPoints = row.integer(HeroAttr::BearPoint),
            .skills = {row.integer(HeroAttr::Skill1), row.integer(HeroAttr::Skill2)}};
}

int bearPointLimit(const Tables& tables, const Hero& hero) {
    // Quality counts from 1: quality 1 reads the first limit column, quality 3 the third.
    return tables.row(TableId::HeroExp, hero.level).integer(columnAt(HeroExp::MaxBearPoint1, hero.quality - 1));
}

int heroLevelLimit(const Tables& tables, const Player& owner) {
    // The last row's key serves as the top level, so the table has to end with its highest level.
    // A player of level 10 allows heroes of level 15 if the table goes that far.
    return std::min(owner.level + kLevelsAbovePlayer, tables.rows(TableId::HeroExp).back().key());
}

// As the upgrade screen previews it: exactly filling the first bar is not yet a level, and the limit fills its bar.
void gainHeroExp(Turn& turn, Hero& hero, int exp) {
    // A level that the table lacks would read as needing nothing, and lose what the hero has.
    const auto needed = [&] {
        return require(turn.tables.row(TableId::HeroExp, hero.level), Text::RequestRefused).integer(HeroExp::Exp);
    };
    hero.exp += std::max(exp, 0);
    // Strict here but not in the loop. With needs of 100 and then 50, a total of 100 stays put,
    // while 150 passes this test and gains two levels, ending at 0.
    if (hero.exp <= needed()) return;
    const int limit = heroLevelLimit(turn.tables, turn.player);
    while (hero.level < limit && hero.exp >= needed()) {
        // The need follows hero.level, so it is subtracted before the level goes up.
        hero.exp -= needed();
        ++hero.level;
    }
    // What exceeds the bar is lost at the limit. The full bar means that, once the player's level
    // raises the limit, the next gain of even 1 lifts the hero.
    if (hero.level >= limit) hero.exp = needed();
}

std::vector<int> drawHeroKinds(const Tables& tables, Dice& dice, std::size_t count, int except) {
    const Rows heroes = tables.rows(TableId::HeroAttr);
    std::vector<int> weights;
    for (const Row hero : heroes) {
        // The excluded kind gets weight 0 instead of being left out, so that an index into the
        // weights is also an index into the rows.
        weights.push_back(hero.key() == except ? 0 : std::max(hero.integer(HeroAttr::RecruitWeight), 0));
    }
    std::vector<int> kinds;
    // A drawn kind's weight drops to 0, so it can't come twice. When no weight is left the result
    // is shorter than `count`, which callers must allow for.
    while (kinds.size() < count && std::ranges::max(weights) > 0) {
        const std::size_t line = dice.weighted(weights);
        weights[line] = 0;
        kinds.push_back(heroes[static_cast<int>(line)].key());
    }
    return kinds;
}

Team ownTeam(const Turn& turn) {
    Team team = teamOf(turn.tables, turn.player, turn.player.team);
    require(!team.empty(), Text::BadTeam);
    return team;
}

HeroAttrData recordOf(const Tables& tables, const Player& owner, const Hero& hero) {
    const Fighter fighter = fighterOf(tables, owner, hero);
    const Attributes& values = fighter.attributes;
    HeroAttrData record;
    record.guid = hero.guid;
    record.owner = owner.guid();
    record.tableId = hero.kind;
    record.level = hero.level;
    record.experience = hero.exp;
    record.growRate = tables.row(TableId::HeroAttr, hero.kind).integer(HeroAttr::GrowRate);
    record.bearPoints = hero.bearPoints;
    record.quality = hero.quality;
    record.colorId = fighter.color;
    record.physicAttack = values.physicAttack;
    record.magicAttack = values.magicAttack;
    record.physicDefence = values.physicDefence;
    record.magicDefence = values.magicDefence;
    // Current and maximum values are equal: a record describes the hero at full health, not in the
    // middle of a fight.
    record.hp = record.maxHp = values.hp;
    record.mp = record.maxMp = values.mp;
    record.hit = values.hit;
    record.dodge = values.dodge;
    record.skills.assign(hero.skills);
    record.equipment = hero.equipment;
    return record;
}

// The size is the container's number of places, which need not match the number of entries added
// later.
GCNewHeroListPacket emptyHeroList(const Player& owner, EM_HERO_CONTAINER_TYPE container, std::size_t size) {
    GCNewHeroListPacket list;
    list.owner = owner.guid();
    list.container = container;
    list.containerSize = static_cast<int>(size);
    return list;
}

// `before` has to be a copy made ahead of the change; a reference to the same hero would show no
// difference, and the changed level or skills would not be sent.
void reportHero(Turn& turn, const Hero& hero, const Hero& before) {
    const HeroAttrData record = recordOf(turn.tables, turn.player, hero);
    GCHeroDetailAttrPacket detail;
    detail.owner = record.owner;
    detail.hero = hero.guid;
    // Each of these makes a screen redraw.
    if (hero.level != before.level) detail.level = hero.level;
    if (hero.quality != before.quality) detail.quality = hero.quality;
    if (hero.bearPoints != before.bearPoints) detail.bearPoints = hero.bearPoints;
    if (hero.skills != before.skills) detail.skills = record.skills;

    // These are sent whether or not they changed, since a new level or piece of equipment can move
    // many of them at once.
    detail.experience = record.experience;
    detail.physicAttack = record.physicAttack;
    detail.magicAttack = record.magicAttack;
    detail.physicDefence = record.physicDefence;
    detail.magicDefence = record.magicDefence;
    detail.hp = detail.maxHp = record.maxHp;
    detail.mp = detail.maxMp = record.maxMp;
    detail.hit = record.hit;
    detail.dodge = record.dodge;
    detail.equipment = record.equipment;
    detail.colorId = record.colorId;
    turn.send(detail);
}

}  // namespace practice
