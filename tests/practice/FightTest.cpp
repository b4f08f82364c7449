/*
 * Runs the fight engine directly, without a server, on teams built from the packed tables.
 * Playback recomputes health and mana from a report and compares them with what the report states,
 * so a wrong number shows up in the next round or in the result. The remaining tests look at the
 * outcome: strength must pay, the seed must settle everything, and a stalemate counts against the
 * attackers.
 */
#include <set>

#include "practice/fight/Fight.h"
#include "practice/play/Rivals.h"
#include "tests/practice/PracticeTest.h"

namespace {

using namespace practice;

// The same number and level have to give the same team, since TheSeedDecidesTheFight builds its
// teams anew for both reports it compares.
Team rivalTeam(int number, int level) {
    const Player rival = makeRival(packTables(), number, level);
    return teamOf(packTables(), rival, rival.team);
}

// Follows a report as the battlefield does, and notes what kinds of thing it showed.
class Playback {
public:
    // Gathers over all reports played, while mBars starts afresh with each one.
    std::set<std::string> seen;

    void play(const cFightInfo& report) {
        mBars.clear();
        for (const cFightRoundInfo& round : report.rounds) {
            for (const cFObjectInfo& state : round.attackers) begin(state);
            for (const cFObjectInfo& state : round.defenders) begin(state);
            for (const cAttackInfo& attack : round.attacks) play(attack);
        }
        // A side that never appeared in a round has no bars, and at() then throws instead of
        // passing quietly.
        const auto isAlive = [this](const cFObjectData& fighter) { return mBars.at(fighter.guid).hp > 0; };
        // Survivors on both sides make this false, so a fight that ran out undecided must be
        // reported as not won by the attackers.
        const bool won =
            std::ranges::any_of(report.attackers, isAlive) && std::ranges::none_of(report.defenders, isAlive);
        EXPECT_EQ(report.result == cFightInfo::kAttackersWon, won);
    }

private:
    struct Bars {
        int hp;
        int mp;
    };

    void begin(const cFObjectInfo& state) {
        // Inserts only at first sight, at full bars; in later rounds the running values are kept
        // and tested. A fighter on 30 health who takes 50 is held at -20 here, and the report must
        // show 0.
        Bars& bars = mBars.try_emplace(state.guid, Bars{state.maxHp, state.maxMp}).first->second;
        EXPECT_EQ(std::max(bars.hp, 0), state.hp);
        EXPECT_EQ(bars.mp, state.mp);
        EXPECT_LE(state.hp, state.maxHp);
        // Applied after the comparison, because the stated health and mana are those from before
        // the round's lasting effects.
        for (const auto& impact : state.impacts) {
            seen.insert(impact.hpChange != 0 ? "over time" : "buff");
            bars.hp -= impact.hpChange;
            bars.mp -= impact.mpChange;
        }
    }

    void play(const cAttackInfo& attack) {
        Bars& attacker = mBars.at(attack.attacker);
        EXPECT_GT(attacker.hp, 0);
        for (const cSkillAttack& skill : attack.skillAttacks) {
            attacker.mp -= skill.mpCost;
            for (const cImpactInfo& impact : skill.impacts) land(impact);
        }
        // Other kinds consist of their skills alone, and their target need not have bars. For kind
        // 0 the skills land first, so the target must have outlived them to take the blow.
        if (attack.kind != 0) return;
        EXPECT_GT(mBars.at(attack.target).hp, 0);
        mBars.at(attack.target).hp -= attack.damage;
        attacker.hp -= attack.counterDamage;
        if (!attack.hit) seen.insert("dodge");
        if (attack.critical) seen.insert("critical");
        if (attack.counter) seen.insert("counter");
    }

    void land(const cImpactInfo& impact) {
        if (impact.extraHits > 0) seen.insert("several hits");
        for (std::size_t target = 0; target < impact.targets.size(); ++target) {
            Bars& bars = mBars.at(impact.targets[target]);
            EXPECT_GT(bars.hp, 0);
            const cImpactInfo::Change& change = impact.changes[target];
            // One hit is always counted: with extraHits at 2, the first three entries of change.hp
            // are taken off. A negative loss adds health.
            for (const int loss : std::span(change.hp).first(impact.extraHits + 1)) bars.hp -= loss;
            bars.mp -= change.mp;
            if (change.hp[0] < 0) seen.insert("heal");
        }
    }

    std::map<X_GUID, Bars> mBars;
};

TEST(FightTest, ReportsAddUpAndShowEveryKindOfEvent) {
    Dice dice(1);
    Playback playback;
    for (int number = 0; number < 40; ++number) {
        // Numbers 0 to 39 meet 40 to 79, so no rival faces himself. One Dice runs through all the
        // fights, so adding or reordering fights changes those that follow.
        playback.play(fight(packTables(), dice, rivalTeam(number, 30), rivalTeam(number + 40, 30)).message.report);
    }
    for (const Row group : packTables().rows(TableId::Monster)) {
        const Team monsters = monstersOf(packTables(), group.key());
        ASSERT_FALSE(monsters.empty()) << group.key();
        playback.play(fight(packTables(), dice, rivalTeam(group.line(), monsters[0].level), monsters).message.report);
    }
    // The match is exact: a kind that stops occurring fails the test, and so does a new label in
    // Playback.
    EXPECT_THAT(playback.seen, testing::UnorderedElementsAre("buff", "counter", "critical", "dodge", "heal",
                                                             "over time", "several hits"));
}

TEST(FightTest, AStrongerTeamWinsMore) {
    Dice dice(1);
    const auto winsAt = [&](int level) {
        int wins = 0;
        for (int number = 0; number < 50; ++number) {
            // Only the attackers' level varies; the defenders stay at 27 and the pairings are the
            // same in each call.
            wins += fight(packTables(), dice, rivalTeam(number, level), rivalTeam(number + 50, 27)).won;
        }
        return wins;
    };
    const int weaker = winsAt(19);
    const int equal = winsAt(27);
    const int stronger = winsAt(35);
    // A gap of more than ten wins in fifty is asked for, so that luck cannot pass for strength: 12
    // against 25 would do, 15 against 25 would not.
    EXPECT_LT(weaker + 10, equal);
    EXPECT_LT(equal + 10, stronger);
}

TEST(FightTest, TheSeedDecidesTheFight) {
    const auto reportWith = [](std::uint64_t seed) {
        Dice dice(seed);
        // Comparing the encoded message covers the whole report, not just who won.
        return encodeFrame(fight(packTables(), dice, rivalTeam(1, 30), rivalTeam(2, 30)).message);
    };
    EXPECT_EQ(reportWith(5), reportWith(5));
    EXPECT_NE(reportWith(5), reportWith(6));
}

TEST(FightTest, AFightThatNobodyCanEndIsLost) {
    Team attackers = rivalTeam(1, 30);
    Team defenders = rivalTeam(2, 30);
    // One fighter on each side has far too much health to fall, so neither team can be wiped out
    // and the fight has to stop undecided.
    attackers[0].attributes.hp = defenders[0].attributes.hp = 100'000'000;
    Dice dice(1);
    const FightOutcome outcome = fight(packTables(), dice, attackers, defenders);
    EXPECT_FALSE(outcome.won);
    EXPECT_EQ(outcome.stars, 0);
}

}  // namespace
