// The battlefield and the result, given reports and prizes that the practice server would seldom or never send.
#include <climits>
#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "battle/effects/StatusBar.h"
#include "core/EventSystem.h"
#include "core/Tables.h"
#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "data/activity/QuJingData.h"
#include "data/activity/WoodsData.h"
#include "data/object/PlayerData.h"
#include "data/progress/CopySceneManager.h"
#include "data/social/SportsData.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/handlers/FightHandlers.h"
#include "tests/support/GameTest.h"
#include "tests/support/Logins.h"
#include "tests/support/StagedFights.h"
#include "tools/drive/Stage.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

constexpr int kFirstLevel = 100001;

// Makes reports that the protocol accepts, with every value as likely to be absurd as sound.
class ReportDice {
public:
    // mt19937 gives the same sequence for the same seed on any platform, and the dice use plain
    // remainders instead of library distributions. A seed named in a failure trace therefore
    // rebuilds exactly the same report.
    explicit ReportDice(unsigned seed) : mRandom(seed) {}

    // The order of the draws is part of what a seed means: one more or one fewer draw anywhere
    // changes all the values after it. The braced lists keep that order fixed, since their
    // elements are evaluated from left to right.
    GCFightInfoPacket report() {
        GCFightInfoPacket packet;
        cFightInfo& fight = packet.report;
        const auto fillFighter = [this](cFObjectData& fighter) {
            fighter = {guid(),
                       key(TableId::HeroAttr),
                       number(),
                       key(TableId::HeroColor),
                       static_cast<std::uint8_t>(below(8)),
                       number(),
                       number()};
        };
        fill(fight.attackers, fillFighter);
        fill(fight.defenders, fillFighter);
        fight.defendersAreHeroes = below(2) == 0;
        // Yields 0 to 3 rounds, so some reports have fighters but no round at all, and some have
        // neither.
        for (int rounds = below(4); rounds > 0; --rounds) fillRound(fight.rounds.emplace_back());
        fight.totalDistance = number();
        // Takes 0, 1 or 2, one value more than the win or loss that showResultOf sends.
        fight.result = below(3);
        return packet;
    }

private:
    // Returns 0 to limit - 1. The limit must not be zero, because it is the divisor.
    int below(std::size_t limit) { return static_cast<int>(mRandom() % limit); }
    // All the array's elements are drawn before one is picked, so each call uses up four draws
    // whichever value comes out. Of the eight places two hold 0, one holds -1, three hold small or
    // middling numbers, and two hold the ends of int, where sums and products overflow most
    // easily.
    int number() { return std::array{0, 0, -1, below(6), below(6), below(900), INT_MAX, INT_MIN}[below(8)]; }
    // One in ten is the default id. The rest come from just six values, so fighters often share an
    // id, and attacks often name somebody who is on the field, or the attacker itself.
    X_GUID guid() { return below(10) == 0 ? X_GUID() : X_GUID(below(6)); }
    // Four in five keys belong to a real row of the table and the fifth is any number at all. The
    // table must have rows, or below would divide by zero.
    int key(TableId table) { return below(5) == 0 ? number() : rowsOf(table)[below(rowsOf(table).size())].key(); }

    void fill(auto& list, auto fillIn) {
        // Adding 1 to the capacity lets a list come out exactly full: with room for 6, below(7)
        // gives 0 to 6. The count stays within the capacity only because each list is empty when
        // it gets here.
        for (int count = below(list.capacity() + 1); count > 0; --count) fillIn(list.emplace_back());
    }

    void fillRound(cFightRoundInfo& round) {
        const auto fillState = [this](cFObjectInfo& state) {
            // The assignment resets the whole state, its impacts included, so it has to come
            // before they are filled. Attacks and skills below follow the same order with their
            // own inner lists.
            state = {guid(), number(), number(), number(), number(), number(), number(), 0, {}};
            fill(state.impacts, [this](auto& impact) { impact = {key(TableId::Impact), number(), number()}; });
        };
        fill(round.attackers, fillState);
        fill(round.defenders, fillState);
        fill(round.attacks, [this](cAttackInfo& attack) {
            attack = {guid(), guid(), number(), {}, number(), number(), number(), number(), number()};
            fill(attack.skillAttacks, [this](cSkillAttack& skill) { fillSkill(skill); });
        });
    }

    void fillSkill(cSkillAttack& skill) {
        skill = {key(TableId::Skill), guid(), number(), {}};
        fill(skill.impacts, [this](cImpactInfo& impact) {
            impact.impactId = key(TableId::Impact);
            impact.extraHits = number();
            fill(impact.targets, [this](X_GUID& target) { target = guid(); });
            for (auto& change : impact.changes) change = {{number(), number(), number(), number()}, number()};
        });
    }

    std::mt19937 mRandom;
};

class BattleScreensTest : public GameTest {
protected:
    // Tests call this themselves instead of having it in SetUp, which leaves them room to change
    // the options before the launch.
    void logIn() {
        launch("veteran");
        play(veteranLogin());
    }

    // Hands the report straight to the packet handler, as if it had just arrived, then lets a
    // moment pass so that callers find the battlefield already reacting to it.
    void startFight(const GCFightInfoPacket& fight) {
        GCFightInfoPacketHandler::Execute(fight);
        driver->wait(0.1);
    }

    // Sends a report in which only the outcome is set: no fighters and no rounds, so the result
    // follows without a fight to sit through. The kind has to be in the data pool before the
    // report goes in, and so do any prizes the caller wants to see.
    void showResultOf(FightKind kind, bool win) {
        GCFightInfoPacket fight;
        fight.report.result = win;
        dataPool().m_FightKind = kind;
        startFight(fight);
        play("until FightResultUI");
    }

    // What the screen shows, each time that changes between one frame and the next.
    std::vector<std::vector<std::string>> watchToTheResult() {
        std::vector<std::vector<std::string>> scenes;
        play("until \"Round 1\"");
        // The check comes before the texts are read, so the result's own texts never enter the
        // list.
        while (drive::Stage::screens().back() != "FightResultUI") {
            auto texts = drive::Stage().texts();
            // Equal neighbours are folded into one entry: frames showing A, A, B, A are kept as A,
            // B, A. Two runs can then be compared even if a text stayed up for a frame more in one
            // of them.
            if (scenes.empty() || scenes.back() != texts) scenes.push_back(std::move(texts));
            driver->step();
        }
        return scenes;
    }

    static float timeScale() { return engine::Director::instance().timeScale(); }

    // For each fighter on the field: how long its HP bar is, and whether its MP bar shows.
    static std::vector<std::pair<float, bool>> bars() {
        std::vector<std::pair<float, bool>> found;
        const auto fraction = [](const engine::Node& bar, const char* picture) {
            // The bar's first child is taken to be its coloured part, and its width is set against
            // the full picture: 40 wide out of 160 gives 0.25.
            return bar.children().front()->width() / engine::pictureSize(picture).width;
        };
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            std::vector<const StatusBar*> meters;
            for (const auto& child : node.children()) {
                if (const auto* bar = dynamic_cast<const StatusBar*>(child.get())) meters.push_back(bar);
                visit(*child);
            }
            // Exactly two status bars among a node's direct children mark it as a fighter, with HP
            // first and MP second in child order. A third bar beside them would make this helper
            // overlook the fighter.
            if (meters.size() == 2) found.emplace_back(fraction(*meters[0], "bloodBar.png"), meters[1]->isVisible());
        };
        visit(*engine::Director::instance().runningScene());
        return found;
    }
};

// Each of the 60 reports has to reach its result, however little sense it makes. No result is
// closed in between, so from the second seed on a report arrives while the last one's result is
// still up.
TEST_F(BattleScreensTest, EveryReportPlaysToItsResult) {
    options.strict = false;
    logIn();
    for (unsigned seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        startFight(ReportDice(seed).report());
        // Every fourth seed, 15 in all, is also drawn once in the middle of the fight, so that
        // absurd values pass through drawing as well as through the updates.
        if (seed % 4 == 0) {
            driver->wait(0.7);
            driver->drawFrame();
        }
        play("until FightResultUI 200");
    }
}

TEST_F(BattleScreensTest, AReplayShowsTheSameFight) {
    logIn();
    GCFightInfoPacket fight = sixAgainstSix({1, 11, 14, 8, 21, 23}, {16, 19, 7, 18, 17, 24});
    // Nothing but the round's own record tells of this death.
    for (cFightRoundInfo& round : fight.report.rounds) round.defenders[0].hp = 0;
    startFight(fight);
    const auto first = watchToTheResult();

    play("wait 1\ntap onButtonReplay");
    // The match is exact: the replay must have removed the result and left a single battlefield.
    EXPECT_THAT(drive::Stage::screens(), ElementsAre("BattleFieldUI"));
    const auto second = watchToTheResult();
    // The tap has taken the replay past its opening frames.
    ASSERT_GT(second.size(), 50u);
    // The sizes are unsigned, so a replay with more scenes than the first run wraps round to a
    // huge difference and fails too. That also guarantees that the comparison below never reads
    // past the front of the first list.
    ASSERT_LE(first.size() - second.size(), 2u);
    // Compares from the last scene backwards, because only the beginnings may differ.
    EXPECT_TRUE(std::equal(second.rbegin(), second.rend(), first.rbegin()));
}

TEST_F(BattleScreensTest, AFieldBuiltAgainGoesOnFromTheRoundItHadReached) {
    logIn();
    GCFightInfoPacket fight = sixAgainstSix({1, 11, 14, 8, 21, 23}, {16, 19, 7, 18, 17, 24});
    for (cFightRoundInfo& round : fight.report.rounds) round.defenders[0].hp = 0;
    startFight(fight);
    play("until \"Round 2\" 60");

    // Showing the battlefield again rebuilds it in mid-fight. It must come up in round 2 with the
    // fallen defender's picture in place, and half a second later must not have started over at
    // round 1.
    pushEvent(GAME_EVENT_BATTLEFIELD_SHOW);
    play(
        "wait 0.1\nexpect \"Round 2\"\nexpect zhp_shiti.png\nwait 0.5\nexpect not \"Round 1\"\nuntil FightResultUI "
        "200");
}

TEST_F(BattleScreensTest, AFieldBuiltAgainShowsTheBarsAsTheFightHasLeftThem) {
    logIn();
    GCFightInfoPacket fight = sixAgainstSix({1, 11, 14, 8, 21, 23}, {16, 19, 7, 18, 17, 24});
    for (cFightRoundInfo& round : fight.report.rounds) {
        round.attackers[0].hp = round.attackers[0].maxHp / 4;
        round.attackers[0].mp = 0;
    }
    // The expected length comes from the stored HP and not from a flat 0.25, since the division by
    // 4 drops the remainder: 1001 would leave 250, a little under a quarter.
    const cFObjectInfo& wounded = fight.report.rounds[1].attackers[0];
    const float left = static_cast<float>(wounded.hp) / static_cast<float>(wounded.maxHp);
    startFight(fight);
    // No bar may look like this at the start, or the match after the rebuild would prove nothing.
    // The false in the pair stands for an MP bar that is hidden, as it is expected to be at 0 MP.
    EXPECT_THAT(bars(), Not(Contains(Pair(FloatNear(left, 0.01f), false))));

    play("until \"Round 2\" 60");
    pushEvent(GAME_EVENT_BATTLEFIELD_SHOW);
    play("wait 0.05");
    EXPECT_THAT(bars(), Contains(Pair(FloatNear(left, 0.01f), false)));
}

TEST_F(BattleScreensTest, OnlyAFightThatEndsWithAttacksGoesBackToNormalSpeed) {
    logIn();
    playerData().SetLevel(10);
    GCFightInfoPacket fight = sixAgainstSix({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
    // A copy of the last round without its attacks becomes the new last round, so the fight ends
    // on a round in which nobody strikes.
    cFightRoundInfo quiet = fight.report.rounds.back();
    quiet.attacks.clear();
    fight.report.rounds.push_back(quiet);
    startFight(fight);
    play("tap speed_1.png\nuntil FightResultUI 200");
    // The doubled speed is still on while the result is up, and only closing the result ends it.
    // In SpeedAndSkipOpenWithThePlayersLevel the last round has attacks, and the speed is back to
    // 1 by the time the result shows.
    EXPECT_EQ(timeScale(), 2);
    play("tap onButtonClose\nexpect not BattleFieldUI");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(BattleScreensTest, ANewReportInTheMiddleOfAFightTakesItsPlace) {
    logIn();
    startFight(sixAgainstSix({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}));
    driver->wait(1);
    showResultOf(FightKind::Arena, false);
    // One battlefield and one result: the second report has not stacked its screens on those of
    // the first.
    EXPECT_THAT(drive::Stage::screens(), ElementsAre("BattleFieldUI", "FightResultUI"));
}

TEST_F(BattleScreensTest, SpeedAndSkipOpenWithThePlayersLevel) {
    logIn();
    const GCFightInfoPacket fight = sixAgainstSix({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
    const auto fightAtLevel = [&](std::int16_t level) {
        playerData().SetLevel(level);
        startFight(fight);
    };

    fightAtLevel(10);
    play("tap speed_1.png\ntap speed_2.png");
    EXPECT_EQ(timeScale(), 3);

    fightAtLevel(8);
    // Nothing has been tapped since the speed reached 3, yet this fight runs at 2, the most that
    // level 8 allows.
    EXPECT_EQ(timeScale(), 2);
    play("expect battle_break.png\ntap speed_2.png\ntap speed_1.png");
    EXPECT_EQ(timeScale(), 2);
    play("until FightResultUI 200");
    EXPECT_EQ(timeScale(), 1);

    // Level 8 showed battle_break.png and level 7 must not, which pins down the exact level at
    // which it opens.
    fightAtLevel(7);
    play("expect not battle_break.png");
    fightAtLevel(1);
    play("tap speed_1.png\nexpect \"open at level 2\"");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(BattleScreensTest, TheResultWaitsForItsStarsIfItHasAny) {
    logIn();
    CopyScene* level = copySceneManager().findCopySceneByID(kFirstLevel).level;
    // The result screen and the test share this one level object, so each setProgress below
    // reaches the next result.
    copySceneManager().resultLevel = level;
    const auto tapClose = [this] { driver->tap(engine::winSize().at(0.7f, 0.2f)); };

    // With no stars the first tap closes the result. With 5 or 200 that tap must be ignored, and a
    // wait of 1 is enough for both, so the delay may not grow with the number of stars.
    for (const int stars : {0, 5, 200}) {
        SCOPED_TRACE(stars);
        level->setProgress(LevelStatus::JustFought, stars, 0);
        showResultOf(FightKind::Level, true);
        if (stars > 0) {
            tapClose();
            play("expect FightResultUI\nwait 1");
        }
        tapClose();
        play("expect not FightResultUI");
    }
}

TEST_F(BattleScreensTest, EachKindOfFightShowsItsOwnPrize) {
    logIn();
    // The numbers all differ, so a prize shown under the wrong heading or taken from another kind
    // of fight cannot pass unnoticed.
    sportsData().prize = {11, 12};
    woodsData().robPrize = 21;
    bloodData().prize = {61, 62, 10000102};
    quJingData().shownPrize = {73, 74};
    const struct {
        FightKind kind;
        bool win;
        const char* line;
    } cases[] = {{FightKind::Arena, true, "EXP +11    Coins +12"},
                 {FightKind::Arena, false, "EXP +11    Coins +12"},
                 {FightKind::WoodRaid, true, "Wood +21"},
                 {FightKind::WoodRaid, false, "Wood +21"},
                 {FightKind::BloodBattle, true, "Score +61    Coins +62"},
                 {FightKind::Escort, true, "Wood +74    EXP +73"}};

    for (const auto& result : cases) {
        showResultOf(result.kind, result.win);
        EXPECT_THAT(play("texts"), HasSubstr(result.line));
        play(result.kind == FightKind::BloodBattle ? "expect equipmentBK.png" : "expect not equipmentBK.png");
        play(result.win ? "expect mItemPos5" : "expect not mItemPos5");
    }
    // A raid that brought nothing drops the line altogether instead of showing a gain of 0.
    woodsData().robPrize = 0;
    showResultOf(FightKind::WoodRaid, false);
    play("expect not \"Wood\"");
}

}  // namespace
