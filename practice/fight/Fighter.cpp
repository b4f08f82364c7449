/*
 * Builds the fighters of both sides from table rows: heroes through fighterOf() and teamOf(),
 * monsters through monstersOf(). Both paths go through grownFighter(), which grows the row's base
 * values by level and then applies a strength percentage. What is particular to a hero or a
 * monster, such as guid, position and skills, is filled in afterwards. A hero's equipment is added
 * last, so its bonuses are not scaled by that percentage. Nothing is kept between calls.
 */
#include "practice/fight/Fighter.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int kSecondSkillLevel = 6;
// The high word of a monster's identity, which no player's number reaches.
constexpr std::uint64_t kMonsterGuids = std::uint64_t{0x7000'0000} << 32;

// Calls `change` on the field or fields that an attribute stands for; attack and defence each
// reach two. `change` must return void, since its result is returned from here. A value without a
// case changes nothing.
template <class Change>
void changeAttribute(Attributes& values, AttributeId attribute, Change change) {
    switch (attribute) {
        case AttributeId::Hp: return change(values.hp);
        case AttributeId::Mp: return change(values.mp);
        case AttributeId::Speed: return change(values.speed);
        case AttributeId::Attack: change(values.physicAttack); return change(values.magicAttack);
        case AttributeId::Defence: change(values.physicDefence); return change(values.magicDefence);
        case AttributeId::Hit: return change(values.hit);
        case AttributeId::Dodge: return change(values.dodge);
        case AttributeId::Critical: return change(values.critical);
        case AttributeId::Counter: return change(values.counter);
    }
}

// HeroAttr and FightMonster name their columns alike.
template <class Column>
Fighter grownFighter(Row row, int level, int growRate, int strength) {
    // Multiplies before dividing, so only the final division drops a fraction. With base 100,
    // growth 15, level 4 and rate 110 the growth is 15 * 3 * 110 / 100 = 49, which gives 149. At
    // level 1 the base stands alone.
    const auto grown = [&](Column base, Column growth) {
        return row.integer(base) + row.integer(growth) * (level - 1) * growRate / 100;
    };
    Fighter fighter;
    fighter.kind = row.key();
    fighter.level = level;
    fighter.quality = row.integer(Column::Quality);
    fighter.color = row.integer(Column::Color);
    fighter.profession = row.integer(Column::Profession);
    fighter.attributes = {
        .physicAttack = grown(Column::PhysicAttack, Column::PhysicAttackGrowth),
        .magicAttack = grown(Column::MagicAttack, Column::MagicAttackGrowth),
        .physicDefence = grown(Column::PhysicDefence, Column::PhysicDefenceGrowth),
        .magicDefence = grown(Column::MagicDefence, Column::MagicDefenceGrowth),
        .hp = grown(Column::Hp, Column::HpGrowth),
        .mp = grown(Column::Mp, Column::MpGrowth),
        .speed = row.integer(Column::Speed),
        .hit = row.integer(Column::Hit),
        .dodge = row.integer(Column::Dodge),
        .critical = row.integer(Column::Critical),
        .counter = row.integer(Column::Counter),
    };
    // Runs after growth, so the percentage covers the base and the grown part alike.
    fighter.attributes.strengthen(strength);
    return fighter;
}

// The four fixed columns count only when positive, so a -1 there takes nothing away. Among the
// numbered pairs only an amount of exactly -1 is skipped; another negative amount lowers its
// attribute.
void addEquipment(Attributes& values, Row equip) {
    values.add(AttributeId::Attack, std::max(equip.integer(Equip::Attack), 0));
    values.add(AttributeId::Defence, std::max(equip.integer(Equip::Defence), 0));
    values.add(AttributeId::Hp, std::max(equip.integer(Equip::Hp), 0));
    values.add(AttributeId::Mp, std::max(equip.integer(Equip::Mp), 0));
    for (int index = 0; index < kEquipAttributeCount; ++index) {
        // An id and its amount lie at the same offset from their first columns, so one offset
        // finds both.
        const int offset = index * kEquipAttributeStride;
        const int amount = equip.integer(columnAt(Equip::AttributeValue1, offset));
        const auto attribute = static_cast<AttributeId>(equip.integer(columnAt(Equip::AttributeId1, offset)));
        if (amount != -1) values.add(attribute, amount);
    }
}

// At level 5 the result holds the first skill alone, from level 6 both. The ids are passed on
// unchecked.
std::vector<int> usableSkills(int level, int first, int second) {
    if (level < kSecondSkillLevel) return {first};
    return {first, second};
}

}  // namespace

void Attributes::add(AttributeId attribute, int amount) {
    changeAttribute(*this, attribute, [amount](int& value) { value += amount; });
}

// Truncates toward zero: 155 at 110 percent is 17050 / 100 = 170.
void Attributes::scale(AttributeId attribute, int percent) {
    changeAttribute(*this, attribute, [percent](int& value) { value = value * percent / 100; });
}

void Attributes::strengthen(int percent) {
    for (const AttributeId attribute : {AttributeId::Attack, AttributeId::Defence, AttributeId::Hp}) {
        scale(attribute, percent);
    }
}

// The growth rate comes from the hero's row and the strength from the row of the hero's quality.
Fighter fighterOf(const Tables& tables, const Player& owner, const Hero& hero, int position) {
    const Row row = tables.row(TableId::HeroAttr, hero.kind);
    const int strength = tables.row(TableId::HeroQuality, hero.quality).integer(HeroQuality::AttributePercent);
    Fighter fighter = grownFighter<HeroAttr>(row, hero.level, row.integer(HeroAttr::GrowRate), strength);
    fighter.guid = hero.guid;
    fighter.position = position;
    // Replaces the quality that grownFighter() took from the table. The colour is only ever raised
    // by it: a table colour of 2 with quality 4 gives 4.
    fighter.quality = hero.quality;
    fighter.color = std::max(fighter.color, hero.quality);
    fighter.skills = usableSkills(hero.level, hero.skills[0], hero.skills[1]);
    for (const X_GUID worn : hero.equipment) {
        // A guid for which the owner has no item adds nothing.
        if (const Item* item = owner.findItem(worn)) {
            addEquipment(fighter.attributes, tables.row(TableId::Equip, item->kind));
        }
    }
    return fighter;
}

// Places without a fighter are left out, but the others keep their place number. With places 0 and
// 2 filled, the team has two entries whose positions are 0 and 2, so an index into the team is not
// a position.
Team teamOf(const Tables& tables, const Player& owner, const TeamGuids& places) {
    Team team;
    for (std::size_t position = 0; position < places.size(); ++position) {
        if (const Hero* hero = owner.findFighter(places[position])) {
            team.push_back(fighterOf(tables, owner, *hero, static_cast<int>(position)));
        }
    }
    return team;
}

Team monstersOf(const Tables& tables, int group) {
    const Row monsters = tables.row(TableId::Monster, group);
    const int level = monsters.integer(Monster::Level);
    Team team;
    // A missing group ends the loop at once and gives an empty team. An empty slot is skipped and
    // its number stays unused.
    for (int position = 0; monsters && position < kMonsterSlotCount; ++position) {
        const Row row = tables.row(TableId::FightMonster, monsters.integer(columnAt(Monster::Slot1, position)));
        if (!row) continue;
        // A rate of 100 applies the growth columns unchanged.
        Fighter monster = grownFighter<FightMonster>(row, level, 100, monsters.integer(Monster::Strength));
        // The guid depends on the slot alone, so it is unique within one team, while monsters in
        // the same slot of two groups share it.
        monster.guid = X_GUID(kMonsterGuids + static_cast<std::uint64_t>(position));
        monster.isHero = false;
        monster.position = position;
        monster.skills = usableSkills(level, row.integer(FightMonster::Skill1), row.integer(FightMonster::Skill2));
        team.push_back(monster);
    }
    return team;
}

}  // namespace practice
