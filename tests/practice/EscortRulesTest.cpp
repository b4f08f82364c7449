/*
 * Sends escort requests to a practice server as the veteran and checks the refusals, the wood that
 * arrives and the limits on robbing. The fixture's helpers send a request and hand back the reply,
 * with std::nullopt standing for a request that went through. Guards have to be named before
 * setting out, and simulated time then brings robbery, arrival and the new day.
 */
#include "tests/practice/PracticeTest.h"

namespace {

using practice::kDay;
using practice::kMinute;

class EscortRulesTest : public PracticeTest {
protected:
    // Positions in QuJingPackData::values, not amounts.
    enum Value { TimesRobbed = 3, AwardWood = 7 };

    void guardWith(const TeamGuids& heroes) {
        client->send<CGQuJingSetMatrixPacket>([&](auto& request) { request.heroes = heroes; });
    }

    std::vector<QuJingPackData> road() {
        client->send<CGOpenQuJingUIPacket>();
        const auto list = client->answer<GCOpenQuJingUIPacket>().escorts;
        return {list.begin(), list.end()};
    }

    std::optional<Text> rob(X_GUID owner) {
        client->send<CGQuJingRobPacket>([&](auto& request) { request.escort = owner; });
        return client->result();
    }

    std::optional<Text> setOut() {
        client->send<CGQuJingHuSongPacket>();
        return client->result();
    }
};

TEST_F(EscortRulesTest, OnlyWantedHeroesGuardAndEachOnce) {
    const X_GUID aldric = client->hero(kAldric).guid;
    EXPECT_EQ(setOut(), Text::EscortNeedsHero);
    // Only the first pair spells out its type; the braces after it take theirs from it. Nix is a
    // hero the player owns, yet he is refused as a guard, while an unknown guid gets a different
    // answer.
    for (const auto& [team, refusal] : {std::pair<TeamGuids, Text>{{aldric, aldric}, Text::BadTeam},
                                        {{client->hero(kNix).guid}, Text::BadTeam},
                                        {{X_GUID(77)}, Text::NoSuchHero}}) {
        guardWith(team);
        EXPECT_EQ(client->result(), refusal);
    }
}

TEST_F(EscortRulesTest, WantedHeroesWhoWereLeftOutJoinTheGuardsAtTheNextLogin) {
    const X_GUID aldric = client->hero(kAldric).guid;
    // Aldric stands in the second place on purpose: after the restart he must still be there, with
    // the gap before him filled.
    guardWith({kNoGuid, aldric});
    restart();
    client->send<CGAskQuJingDataPacket>();
    const TeamGuids team = client->answer<GCRetQuJingDataPacket>().team.value();
    EXPECT_EQ(team[1], aldric);
    EXPECT_FALSE(team[0].isNone());
    EXPECT_THAT(team, testing::Not(testing::Contains(client->hero(kNix).guid)));
}

TEST_F(EscortRulesTest, AnEnvoyArrivesWhileThePlayerIsAwayLessWhatWasRobbed) {
    guardWith({client->hero(kAldric).guid});
    const int wood = *client->detail.wood;
    EXPECT_EQ(setOut(), std::nullopt);
    EXPECT_EQ(setOut(), Text::EscortUnderWay);

    // One hero is no match for the rival who waits halfway.
    pass(6 * kMinute);
    const QuJingPackData own = road().back();
    EXPECT_EQ(own.values[TimesRobbed], 1);
    EXPECT_EQ(own.values[AwardWood], 80);

    client.reset();
    // pass() would need a client, so the clock is moved directly, in milliseconds. With the six
    // minutes before, eleven have gone by since setting out.
    server->advanceClock(5 * kMinute * 1000);
    client = std::make_unique<TestClient>(*server);
    client->enter(client->askRole(userId));
    EXPECT_EQ(*client->detail.wood, wood + 80);
    EXPECT_NE(road().back().player, own.player);
}

TEST_F(EscortRulesTest, RobberiesAreLimitedForEachEscortAndEachDay) {
    const std::vector<QuJingPackData> escorts = road();
    EXPECT_EQ(rob(X_GUID(77)), Text::EscortNotFound);
    // Two robberies use up escort 0. Two more on escort 5 make four for the day, and the fifth
    // must be refused for the daily limit although that escort has been robbed twice as well.
    for (const std::size_t index : {0, 5}) {
        EXPECT_EQ(rob(escorts[index].player), std::nullopt);
        EXPECT_EQ(rob(escorts[index].player), std::nullopt);
        EXPECT_EQ(rob(escorts[index].player), index == 0 ? Text::EscortRobbedOut : Text::NoRobsLeft);
    }

    // Those who follow are announced unasked.
    pass(kDay);
    EXPECT_EQ(client->answer<GCRetQuJingDataPacket>().robsLeft, tables.config(ConfigKey::EscortRobsPerDay));
    const QuJingPackData newcomer = client->answer<GCOpenQuJingUIPacket>().escorts[0];
    EXPECT_EQ(newcomer.values[TimesRobbed], 0);
    EXPECT_EQ(rob(newcomer.player), std::nullopt);
}

}  // namespace
