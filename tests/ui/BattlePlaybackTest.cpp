// The order and timing of a fight, played on a stage that only takes notes.
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "battle/BattleData.h"
#include "battle/playback/FightPlayback.h"
#include "engine/base/Log.h"
#include "tests/support/GameTest.h"

namespace {

using engine::concat;
using testing::ElementsAre;

// The playback is driven in steps of this length, without waiting for real time.
constexpr float kFrame = 1.0f / 60;
// Each step of a state machine takes a frame of its own.
constexpr float kSlack = 5 * kFrame;
// The length, in seconds, that the stage reports for every cast and hit.
constexpr float kMotion = 0.5f;

// Rows of the pack's tables.
constexpr int kShot = 2;
constexpr int kFireball = 3101;
// The notes print these numbers, so "status 14 above" is kRally on the defenders' side.
enum ImpactId { kStrike = 1, kBurn = 4, kPoison = 5, kMight = 9, kRally = 14, kAegis = 15 };

// The values matter: those below kCat attack, nameOf() uses them as an index, and each is its
// fighter's position too. kStranger belongs to neither team.
const X_GUID kAnn(1), kBob(2), kCat(3), kDan(4), kStranger(9);

// Stands in for the battlefield: it draws nothing, writes down what it is told to show, and
// answers with fixed durations. The playback waits by these answers, so the times of the notes can
// be worked out beforehand.
class NotingStage final : public BattleStage {
public:
    void moveMarker(Fighter& fighter, float fraction) override { markers[nameOf(fighter)] = fraction; }
    void resetValues(Fighter&) override {}
    void layCorpse(Fighter& fighter) override { note("corpse ", nameOf(fighter)); }

    void clearImpactEffects() override {}
    void showStatus(const Impact& impact, Fighter& fighter, StatusCause) override {
        note("status ", impact.GetId(), " ", nameOf(fighter));
    }
    void showSideStatus(const Impact& impact, BattleSide side, StatusCause) override {
        note("status ", impact.GetId(), side == BattleSide::Attack ? " below" : " above");
    }
    float showImpactHit(const Impact&, Fighter&, float) override { return kMotion; }

    bool isMoving(Fighter&) const override { return false; }
    void setInFront(Fighter&, bool) override {}
    float goToCastPosition(int, Fighter&, Fighter&) override { return 0; }
    void returnToSlot(Fighter& caster) override { note("return ", nameOf(caster)); }

    float skillAttack(int, Fighter& caster) override { return note("cast ", nameOf(caster)); }
    // A second for each step of the target's position.
    std::vector<float> launch(int, Fighter& caster, std::span<Fighter* const> targets) override {
        note("launch ", nameOf(caster));
        std::vector<float> arrivals;
        // Cat, at position 3, is reached after 3 seconds and Dan after 4, which keeps their hits
        // apart.
        for (Fighter* target : targets) arrivals.push_back(static_cast<float>(target->GetPosition()));
        return arrivals;
    }
    float skillBeHit(int, Fighter& target) override { return note("hit ", nameOf(target)); }

    void callOut(FightTipKind word, Fighter& fighter) override {
        // Indexed by the kind's value, so the words have to keep the enum's order. The first two
        // are blank.
        constexpr std::array kWords{"", "", "critical ", "dodge ", "combo ", "counter "};
        note(kWords[static_cast<std::size_t>(word)], nameOf(fighter));
    }
    void bloodTips(Fighter& fighter, int value, float delay) override {
        // A loss of 0 leaves no note. The delay is written in whole milliseconds, so 0.25 becomes
        // 250.
        if (value != 0) note(nameOf(fighter), " loses ", value, " after ", static_cast<int>(delay * 1000));
    }
    void magicTips(Fighter& fighter, int value, float) override { magicUpdate(fighter, value); }
    void magicUpdate(Fighter& fighter, int value) override {
        if (value != 0) note(nameOf(fighter), " spends ", value);
    }

    // Moved on by playToTheEnd() after each frame; a note made in the first frame has time 0.
    float now = 0;
    std::vector<std::string> notes;
    std::map<std::string, float> times;
    std::map<std::string, float> markers;

private:
    static std::string nameOf(Fighter& fighter) {
        return std::array{"", "Ann", "Bob", "Cat", "Dan"}.at(fighter.GetGUID().value());
    }
    // A text noted twice appears twice in `notes` but keeps only its later time in `times`.
    // Returning kMotion lets a cast or a hit be noted and timed in one line.
    float note(const auto&... pieces) {
        times[notes.emplace_back(concat(pieces...))] = now;
        return kMotion;
    }
};

// Ann and Bob, who shoot, against Cat and Dan, for one round.
class BattlePlaybackTest : public GameTest {
protected:
    BattlePlaybackTest() {
        launch();
        for (const X_GUID guid : {kAnn, kBob, kCat, kDan}) {
            // Ann and Bob get positions 1 and 2 among the attackers, Cat and Dan 3 and 4 among the
            // defenders, all with 100 hit points at the round's start.
            const bool attacks = guid < kCat;
            const int position = static_cast<int>(guid.value());
            (attacks ? report.attackers : report.defenders)
                .push_back({.guid = guid, .profession = kShot, .position = position});
            cFObjectInfo& state = (attacks ? round.attackers : round.defenders).emplace_back();
            state.guid = guid;
            state.hp = 100;
        }
    }

    // Whatever a test doesn't set keeps its default. Without `hit` the attack is dodged.
    cAttackInfo& addAttack(X_GUID attacker, X_GUID target) {
        cAttackInfo& attack = round.attacks.emplace_back();
        attack.attacker = attacker;
        attack.target = target;
        return attack;
    }

    // Makes an attack of kind 1, which plays its skill and no blow of its own. The attack itself
    // names no target, as the skill has one.
    cImpactInfo& addSkillOnBothDefenders(int impactId) {
        cAttackInfo& attack = addAttack(kAnn, {});
        attack.kind = 1;
        cSkillAttack& skill = attack.skillAttacks.emplace_back();
        skill.skillId = kFireball;
        skill.mainTarget = kCat;
        skill.mpCost = 20;
        cImpactInfo& impact = skill.impacts.emplace_back();
        impact.impactId = impactId;
        // The changes go by the place in this list: 0 is Dan's, 2 is Cat's, and the stranger's is
        // left empty. Dan is named first although Cat is reached first, so the order of the hits
        // can't come from the list.
        impact.targets = {kDan, kStranger, kCat};
        impact.changes[0] = {.hp = {40, 41, 42, 43}, .mp = 7};
        impact.changes[2] = {.hp = {30, 31, 32, 33}};
        return impact;
    }

    void playToTheEnd() {
        data.PrepareData(&report);
        data.tickRound();
        FightPlayback playback(data, stage);
        while (!playback.battleUpdate(kFrame)) {
            stage.now += kFrame;
            // Ends a fight that never finishes after a minute of stage time. It leaves this
            // function alone; the test goes on to its own checks.
            ASSERT_LT(stage.now, 60);
        }
    }

    // Throws std::out_of_range if either note was never made.
    float between(const std::string& first, const std::string& second) {
        return stage.times.at(second) - stage.times.at(first);
    }

    cFightInfo report;
    // Refers to the first round inside the report, so tests change it in place. It has to be
    // declared after `report`.
    cFightRoundInfo& round = report.rounds.emplace_back();
    BattleData data;
    NotingStage stage;
};

TEST_F(BattlePlaybackTest, ACriticalShotIsAnsweredByACounter) {
    cAttackInfo& attack = addAttack(kAnn, kCat);
    attack.hit = attack.critical = attack.counter = 1;
    attack.damage = 50;
    attack.counterDamage = 20;
    playToTheEnd();

    EXPECT_THAT(stage.notes, ElementsAre("cast Ann", "critical Ann", "launch Ann", "hit Cat", "Cat loses 50 after 0",
                                         "cast Cat", "counter Cat", "launch Cat", "hit Ann", "Ann loses 20 after 0"));
    // The flight to Cat takes 3 seconds, her position. Her answer waits until the motion of being
    // hit is over.
    EXPECT_NEAR(between("launch Ann", "hit Cat"), 3, kSlack);
    EXPECT_NEAR(between("hit Cat", "cast Cat"), kMotion, kSlack);
    EXPECT_NEAR(between("cast Cat", "launch Cat"), kMotion, kSlack);
    EXPECT_NEAR(stage.now - stage.times["hit Ann"], kMotion, kSlack);
}

TEST_F(BattlePlaybackTest, ADodgeShowsNoNumberAndStrangersAreSkipped) {
    // An attack whose attacker or target is in neither team is passed over whole, without even a
    // cast.
    addAttack(kStranger, kCat);
    addAttack(kAnn, kStranger);
    addAttack(kBob, kDan);
    playToTheEnd();
    EXPECT_THAT(stage.notes, ElementsAre("cast Bob", "launch Bob", "hit Dan", "dodge Dan"));
}

TEST_F(BattlePlaybackTest, EachTargetOfASkillIsHitWhenItIsReached) {
    // One extra hit makes two numbers for each target, the first two of its four, a quarter of a
    // second apart. Both are handed to the stage at once, with the delay, which is why they stand
    // before "hit Cat".
    addSkillOnBothDefenders(kStrike).extraHits = 1;
    playToTheEnd();

    EXPECT_THAT(stage.notes, ElementsAre("cast Ann", "combo Ann", "Ann spends 20", "launch Ann", "Cat loses 30 after 0",
                                         "Cat loses 31 after 250", "hit Cat", "Dan loses 40 after 0",
                                         "Dan loses 41 after 250", "Dan spends 7", "hit Dan", "return Ann"));
    EXPECT_NEAR(between("hit Cat", "hit Dan"), 1, kSlack);
}

TEST_F(BattlePlaybackTest, ANegativeHitCountShowsNoLoss) {
    // 1 - 1 leaves no hits to number, yet the skill's own cost and Dan's 7 are still taken.
    addSkillOnBothDefenders(kStrike).extraHits = -1;
    playToTheEnd();
    EXPECT_THAT(stage.notes, ElementsAre("cast Ann", "Ann spends 20", "launch Ann", "hit Cat", "Dan spends 7",
                                         "hit Dan", "return Ann"));
}

TEST_F(BattlePlaybackTest, AnImpactOnAWholeSideEndsTheSkillWithoutNumbers) {
    // The changes are filled in here too, but an impact on a side shows no loss and no hit, and it
    // is noted once for both targets.
    addSkillOnBothDefenders(kRally);
    playToTheEnd();
    EXPECT_THAT(stage.notes, ElementsAre("cast Ann", "Ann spends 20", "launch Ann", "status 14 above", "return Ann"));
}

TEST_F(BattlePlaybackTest, ANormalAttackPlaysItsSkillsFirstAndBorrowsTheirTarget) {
    addSkillOnBothDefenders(kRally);
    // As a normal attack it plays the skill first and then strikes. Its own target is empty, so it
    // takes the skill's main target, Cat, who dodges because `hit` is not set.
    round.attacks[0].kind = 0;
    playToTheEnd();
    EXPECT_THAT(stage.notes, ElementsAre("cast Ann", "Ann spends 20", "launch Ann", "status 14 above", "return Ann",
                                         "cast Ann", "launch Ann", "hit Cat", "dodge Cat"));
}

TEST_F(BattlePlaybackTest, ARoundOpensWithTheDeadAndTheImpacts) {
    // A side shows one effect a round: Ann's kRally takes the place, so Bob's kAegis is missing
    // from the first round and appears in the second, where her impacts are gone. Burn and poison
    // cost hit points, the second loss half a second after the first, while the 9 of kMight costs
    // none.
    round.attackers[0].impacts = {{kBurn, 10, 0}, {kPoison, 5, 0}, {kRally, 0, 0}};
    round.attackers[1].impacts = {{kAegis, 0, 0}, {kMight, 9, 0}};
    round.defenders[0].impacts = {{kAegis, 0, 0}};
    round.defenders[1].hp = 0;
    // The copy has Dan at 0 hit points as well, but his corpse is laid only once.
    report.rounds.push_back(round);
    report.rounds[1].attackers[0].impacts.clear();
    playToTheEnd();

    EXPECT_THAT(stage.notes, ElementsAre("corpse Dan", "status 4 Ann", "Ann loses 10 after 0", "status 5 Ann",
                                         "Ann loses 5 after 500", "status 14 below", "status 9 Bob", "status 15 above",
                                         "status 15 below", "status 9 Bob", "status 15 above"));
    EXPECT_NEAR(stage.now, 0.6f, kSlack) << "rounds without attacks do not wait";
}

TEST_F(BattlePlaybackTest, MarkersRunByTheirSpeedAndStopAtTheEnd) {
    // Ann starts at 9 and would run to 9 + 3 = 12, beyond the end at 10, so her marker stops at 1.
    // Bob gets to 2 + 3 = 5, half of the way.
    report.totalDistance = 10;
    round.attackers[0].fightDistance = 9;
    round.attackers[0].attackSpeed = 3;
    round.attackers[1].fightDistance = 2;
    round.attackers[1].attackSpeed = 3;
    playToTheEnd();
    EXPECT_EQ(stage.markers["Ann"], 1);
    EXPECT_NEAR(stage.markers["Bob"], 0.5f, 0.02f);
}

}  // namespace
