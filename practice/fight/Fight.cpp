/*
 * Plays a whole fight at once and writes it down as a report for playback. fight() builds a Fight,
 * whose play() runs rounds until a side is dead or the limit is reached. In a round, all statuses
 * act first, then the fighters take turns by speed, each with one skill or a plain strike. Amounts
 * come from the tables, the combatants' current attributes and one shared Dice, so with a fixed
 * seed the order of the draws is part of the result.
 */
#include "practice/fight/Fight.h"

#include <algorithm>
#include <cstdlib>

#include "practice/fight/Combatant.h"

namespace practice {
namespace {

constexpr int kMostRounds = 30;
constexpr int kMostStars = 5;
constexpr int kColumns = 3;
constexpr int kSpreadPercent = 5;
// A heal is kept back until someone is below this.
constexpr int kHurtPercent = 85;
constexpr int kLastingRounds = 2;
constexpr int kCommonSpeedPercent = 85;
constexpr int kSkillAttack = 1;

using Group = std::vector<Combatant*>;

// One of a skill's impacts, on its way to the targets.
struct Blow {
    const Combatant& actor;
    Row skill;
    Row impact;
    // A percentage for Damage and Heal; the other logics take it as it stands.
    int power;
};

int rowOf(const Combatant* one) {
    return one->fighter().position / kColumns;
}

int columnOf(const Combatant* one) {
    return one->fighter().position % kColumns;
}

Combatant* weakestOf(const Group& group) {
    // The group must not be empty. Among equals, the first in team order is taken.
    return std::ranges::min(group, {}, &Combatant::healthPercent);
}

ImpactLogic logicOf(Row impact) {
    return static_cast<ImpactLogic>(impact.integer(ImpactColumn::Logic));
}

int attackFor(const Combatant& actor, Row skill) {
    const Attributes values = actor.attributes();
    return skill.integer(SkillColumn::Magic) > 0 ? values.magicAttack : values.physicAttack;
}

int defenceAgainst(const Combatant& target, Row skill) {
    const Attributes values = target.attributes();
    return skill.integer(SkillColumn::Magic) > 0 ? values.magicDefence : values.physicDefence;
}

cFObjectData introduce(const Fighter& fighter) {
    return {.guid = fighter.guid,
            .tableId = fighter.kind,
            .quality = fighter.quality,
            .colorId = fighter.color,
            .profession = static_cast<std::uint8_t>(fighter.profession),
            .level = fighter.level,
            .position = fighter.position};
}

// The markers race along the bar before each round, and so show the order of its attacks. Speeds differ little, so
// most of what they all have in common is left out.
void spreadMarkers(cFightInfo& report) {
    std::vector<int*> speeds;
    for (cFightRoundInfo& round : report.rounds) {
        for (cFObjectInfo& state : round.attackers) speeds.push_back(&state.attackSpeed);
        for (cFObjectInfo& state : round.defenders) speeds.push_back(&state.attackSpeed);
    }
    // Starts at 1, so it stays above 0 even without rounds or when all speeds are 0.
    report.totalDistance = 1;
    if (speeds.empty()) return;
    // Taken over all rounds before any speed is changed. With speeds of 200 and 240, the common
    // part is 170, the markers keep 30 and 70, and the distance is 70.
    const int common =
        *std::ranges::min(speeds, {}, [](const int* speed) { return *speed; }) * kCommonSpeedPercent / 100;
    for (int* speed : speeds) {
        *speed -= common;
        report.totalDistance = std::max(report.totalDistance, *speed);
    }
}

class Fight {
public:
    Fight(const Tables& tables, Dice& dice, const Team& attackers, const Team& defenders)
        : mTables(tables), mDice(dice) {
        for (const Fighter& fighter : attackers) mAll.emplace_back(fighter, true);
        for (const Fighter& fighter : defenders) mAll.emplace_back(fighter, false);
    }

    void play(cFightInfo& report) {
        for (const Combatant& one : mAll) {
            (one.isAttacking() ? report.attackers : report.defenders).push_back(introduce(one.fighter()));
            if (!one.isAttacking()) report.defendersAreHeroes = one.fighter().isHero;
        }
        // A side that is empty from the start leaves the report without rounds.
        for (; mRound < kMostRounds && !isOver(); ++mRound) playRound(report.rounds.emplace_back());
        spreadMarkers(report);
    }

    Group living(bool attacking) {
        Group group;
        for (Combatant& one : mAll) {
            if (one.isAlive() && one.isAttacking() == attacking) group.push_back(&one);
        }
        return group;
    }

private:
    bool isOver() { return living(true).empty() || living(false).empty(); }

    void playRound(cFightRoundInfo& round) {
        Group order;
        // Everyone's statuses act before anyone attacks. They can end the fight here, and the
        // round is then reported without attacks.
        for (Combatant& one : mAll) {
            (one.isAttacking() ? round.attackers : round.defenders).push_back(one.beginRound());
            order.push_back(&one);
        }
        // The order holds for the whole round, whatever the attacks do to speeds. The sort is
        // stable, so at equal speed attackers go before defenders, in team order.
        std::ranges::stable_sort(order, std::greater(), [](const Combatant* one) { return one->attributes().speed; });
        for (Combatant* actor : order) {
            // isOver() is asked again before each turn, because choosing an opponent needs a
            // living enemy. The entry is added only once the fighter does act, so the report holds
            // no empty attacks.
            if (actor->isAlive() && !actor->isStunned() && !isOver()) act(*actor, round.attacks.emplace_back());
        }
    }

    void act(Combatant& actor, cAttackInfo& attack) {
        attack.attacker = actor.fighter().guid;
        const std::vector<int>& skills = actor.fighter().skills;
        // The later skill is the stronger one.
        for (auto id = skills.rbegin(); id != skills.rend(); ++id) {
            const Row skill = mTables.row(TableId::Skill, *id);
            if (!shouldCast(actor, skill)) continue;
            attack.kind = kSkillAttack;
            return cast(actor, skill, attack.skillAttacks.emplace_back());
        }
        strike(actor, *opponentOf(actor), attack);
    }

    bool shouldCast(Combatant& actor, Row skill) {
        const Row impact = mTables.row(TableId::Impact, skill.integer(SkillColumn::Impact1));
        if (!skill || !impact || !actor.isReady(skill.key(), mRound)) return false;
        if (actor.mp() < skill.integer(SkillColumn::MpCost)) return false;
        // Only the first impact decides whether the skill counts as a heal. With its weakest
        // target at 85 percent it waits, and a later-listed choice or a strike takes the turn; at
        // 84 it is cast.
        return logicOf(impact) != ImpactLogic::Heal ||
               weakestOf(targetsOf(actor, skill))->healthPercent() < kHurtPercent;
    }

    // The nearest enemy of the foremost row.
    Combatant* opponentOf(const Combatant& actor) {
        return std::ranges::min(living(!actor.isAttacking()), {}, [&](const Combatant* enemy) {
            // The row counts before the distance in columns. For an actor at position 4, an enemy
            // at 2 gives (0, 1) and one at 4 gives (1, 0), so the one at 2 is chosen.
            return std::pair(rowOf(enemy), std::abs(columnOf(enemy) - columnOf(&actor)));
        });
    }

    // Needs a living actor and a living enemy; the result is then never empty, which cast() and
    // shouldCast() rely on. A row or column always keeps at least the opponent itself, and an
    // unknown target value falls back to the opponent.
    Group targetsOf(Combatant& actor, Row skill) {
        Group enemies = living(!actor.isAttacking());
        Combatant* opponent = opponentOf(actor);
        const auto inLineWithOpponent = [&](int (*lineOf)(const Combatant*)) {
            std::erase_if(enemies, [&](const Combatant* enemy) { return lineOf(enemy) != lineOf(opponent); });
            return enemies;
        };
        switch (static_cast<SkillTarget>(skill.integer(SkillColumn::Target))) {
            case SkillTarget::EnemyColumn: return inLineWithOpponent(columnOf);
            case SkillTarget::EnemyRow: return inLineWithOpponent(rowOf);
            case SkillTarget::AllEnemies: return enemies;
            case SkillTarget::WeakestEnemy: return {weakestOf(enemies)};
            case SkillTarget::Self: return {&actor};
            case SkillTarget::WeakestAlly: return {weakestOf(living(actor.isAttacking()))};
            case SkillTarget::AllAllies: return living(actor.isAttacking());
            case SkillTarget::Enemy: break;
        }
        return {opponent};
    }

    int damage(const Combatant& actor, const Combatant& target, Row skill, int percent) {
        const std::int64_t attack = std::max(attackFor(actor, skill), 1);
        // Defence weakens a blow but never cancels it: attack 200 against defence 100 gives 40000
        // / 300 = 133, and at 150 percent with a luck of 100 that becomes 199. The 64 bits keep
        // the products from overflowing, and the least result is 1.
        const std::int64_t plain = attack * attack / (attack + defenceAgainst(target, skill));
        const int luck = mDice.between(100 - kSpreadPercent, 100 + kSpreadPercent);
        return std::max(static_cast<int>(plain * percent * luck / (100 * 100)), 1);
    }

    int normalDamage(const Combatant& actor, const Combatant& target, int percent) {
        // The profession doubles as the key of a Skill row. Only that row's Magic column matters
        // here: it picks the magic or the physical attack and defence.
        return damage(actor, target, mTables.row(TableId::Skill, actor.fighter().profession), percent);
    }

    void strike(Combatant& actor, Combatant& target, cAttackInfo& attack) {
        attack.target = target.fighter().guid;
        attack.hit = mDice.chance(actor.attributes().hit - target.attributes().dodge);
        if (!attack.hit) return;
        attack.critical = mDice.chance(actor.attributes().critical);
        const int percent = attack.critical ? mTables.config(ConfigKey::CriticalPercent) : 100;
        attack.damage = target.loseHp(normalDamage(actor, target, percent));

        // Asked after the loss, so a target that this strike kills can't hit back. A counter is
        // not rolled for a miss or a critical, and is not countered in turn.
        attack.counter = target.isAlive() && !target.isStunned() && mDice.chance(target.attributes().counter);
        if (!attack.counter) return;
        attack.counterDamage = actor.loseHp(normalDamage(target, actor, mTables.config(ConfigKey::CounterPercent)));
    }

    void cast(Combatant& actor, Row skill, cSkillAttack& entry) {
        // Chosen once, before anything lands, so both impacts go to the same fighters even if the
        // first one kills some of them.
        const Group targets = targetsOf(actor, skill);
        entry.skillId = skill.key();
        entry.mainTarget = targets.front()->fighter().guid;
        entry.mpCost = actor.loseMp(std::max(skill.integer(SkillColumn::MpCost), 0));
        // With a cooldown of 2, a skill cast in round 3 rests in rounds 4 and 5 and is ready in
        // round 6. With 0 it is ready in the next round.
        actor.rest(skill.key(), mRound + 1 + skill.integer(SkillColumn::Cooldown));

        const Row first = mTables.row(TableId::Impact, skill.integer(SkillColumn::Impact1));
        land({actor, skill, first, skill.integer(SkillColumn::Power1)}, targets, entry.impacts.emplace_back());

        // The playback shows one impact for each target of a cast, so the second is first seen in the next round.
        const Row second = mTables.row(TableId::Impact, skill.integer(SkillColumn::Impact2));
        for (Combatant* target : targets) {
            // The chance is rolled for each target separately, the fallen included. A status left
            // on a dead one never acts, as beginRound() clears it first.
            if (!second || !mDice.chance(skill.integer(SkillColumn::Chance2))) continue;
            leaveStatus({actor, skill, second, skill.integer(SkillColumn::Power2)}, *target);
        }
    }

    int amountOf(const Blow& blow, const Combatant& target) {
        switch (logicOf(blow.impact)) {
            case ImpactLogic::Damage: return damage(blow.actor, target, blow.skill, blow.power);
            // A heal has neither luck nor defence in it: attack 200 with power 150 gives 300.
            case ImpactLogic::Heal: return attackFor(blow.actor, blow.skill) * blow.power / 100;
            default: return blow.power;
        }
    }

    void leaveStatus(const Blow& blow, Combatant& target) {
        // The amount is worked out now, from the attributes at the time of the cast, and stays the
        // same each round. A Raise of 1 round, cast in round 3, holds for the rest of that round
        // and through round 4; beginRound() drops it in round 5.
        target.afflict({.impact = blow.impact.key(),
                        .logic = logicOf(blow.impact),
                        .attribute = static_cast<AttributeId>(blow.impact.integer(ImpactColumn::Attribute)),
                        .amount = amountOf(blow, target),
                        .roundsLeft = std::max(blow.impact.integer(ImpactColumn::Rounds), 1)});
    }

    void land(const Blow& blow, const Group& targets, cImpactInfo& shown) {
        const ImpactLogic logic = logicOf(blow.impact);
        // Damage, Heal and DrainMp with 0 or 1 rounds take effect within the cast, and from 2 on
        // as a status from the next round. Stun, Raise and Lower become statuses whatever the
        // number.
        const bool atOnce = blow.impact.integer(ImpactColumn::Rounds) < kLastingRounds;
        const int hits = std::clamp<int>(blow.skill.integer(SkillColumn::Hits), 1, kMaxImpactHits);
        shown.impactId = blow.impact.key();
        for (Combatant* target : targets) {
            // The index is read before the target is added, which keeps changes and targets in
            // step.
            cImpactInfo::Change& change = shown.changes[shown.targets.size()];
            shown.targets.push_back(target->fighter().guid);
            if (atOnce && logic == ImpactLogic::Damage) {
                shown.extraHits = hits - 1;
                // Each hit rolls its own damage. Once the target is dead, the remaining hits show
                // 0.
                for (int& loss : std::span(change.hp).first(hits)) loss = target->loseHp(amountOf(blow, *target));
            } else if (atOnce && logic == ImpactLogic::Heal) {
                change.hp[0] = target->loseHp(-amountOf(blow, *target));
            } else if (atOnce && logic == ImpactLogic::DrainMp) {
                change.mp = target->loseMp(blow.power);
            } else {
                leaveStatus(blow, *target);
            }
        }
    }

    const Tables& mTables;
    Dice& mDice;
    // Groups hold pointers into this vector, so it must not grow after the constructor.
    std::vector<Combatant> mAll;
    // Counts from 0. Cooldowns are stored in the same count, so it must only move between rounds.
    int mRound = 0;
};

}  // namespace

FightOutcome fight(const Tables& tables, Dice& dice, const Team& attackers, const Team& defenders) {
    FightOutcome outcome;
    Fight running(tables, dice, attackers, defenders);
    running.play(outcome.message.report);

    const std::size_t survivors = running.living(true).size();
    // Running out of rounds, or both sides falling to their statuses, is no win; the result and
    // the stars then keep their defaults.
    outcome.won = survivors > 0 && running.living(false).empty();
    if (outcome.won) {
        outcome.message.report.result = cFightInfo::kAttackersWon;
        // Each fallen attacker costs a star, but a win keeps at least one: with 4 of 6 left, 5 - 2
        // = 3.
        outcome.stars = std::max(kMostStars - static_cast<int>(attackers.size() - survivors), 1);
    }
    return outcome;
}

}  // namespace practice
