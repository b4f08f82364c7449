/*
 * Plays the grove through its one request packet: growing wood, upgrading, raiding, taking revenge
 * and choosing defenders. Answers come back as different packets depending on the request, and
 * refusals as a result text. Raids have an order, since a target must be found before it can be
 * robbed, and a robbery or revenge uses that target up.
 */
#include <algorithm>

#include "tests/practice/PracticeTest.h"

namespace {

using practice::kHour;
using practice::kMinute;

class GroveTest : public PracticeTest {
protected:
    // mailIndex matters for revenge, where it names the raid report to answer; other requests
    // leave it at -1.
    void ask(WoodRequest kind, int mailIndex = -1) {
        client->send<CGWoodAskPacket>([&](auto& request) {
            request.request = kind;
            request.mailIndex = mailIndex;
        });
    }

    GCWoodRetEnterPacket grove() {
        ask(WoodRequest::OwnWood);
        return client->answer<GCWoodRetEnterPacket>();
    }

    int wood() const { return *client->detail.wood; }
};

TEST_F(GroveTest, GrowsWoodUpToItsCapacityAndAnnouncesTheEndOfAnUpgrade) {
    playAsNewPlayer();
    const int before = wood();
    ask(WoodRequest::Upgrade);
    // Refused because the first upgrade is still running; no time has passed between the two.
    ask(WoodRequest::Upgrade);
    EXPECT_EQ(client->result(), Text::WoodUpgradeRefused);

    pass(kMinute);
    // Not asked for: the end of the upgrade is announced while the minute passes.
    const cMyWoodData upgraded = client->answer<GCWoodRetEnterPacket>().wood;
    const Row row = tables.row(TableId::Wood, 2);
    EXPECT_EQ(upgraded.level, 2);
    EXPECT_THAT(upgraded.defenders, testing::Contains(X_GUID(row.unsignedInteger(Wood::Guardian))));

    pass(kHour);
    // The starting amount was read before the upgrade, so the sum has room for one hour at the
    // level 2 rate and nothing else.
    EXPECT_EQ(wood(), before + row.integer(Wood::Production));
    pass(100 * kHour);
    EXPECT_EQ(wood(), row.integer(Wood::Capacity));
}

TEST_F(GroveTest, ATargetIsRobbedOnceForWhatItShowed) {
    const int before = wood();
    ask(WoodRequest::FindTarget);
    const int loot = client->answer<GCWoodRetRobObjPacket>().target.wood;
    ask(WoodRequest::Rob);
    EXPECT_EQ(client->answer<GCWoodRobPrizePacket>().wood, loot);
    // No time passes between finding and robbing, so growth cannot blur the sum.
    EXPECT_EQ(client->answer<GCWoodRetEnterPacket>().wood.storedWood, before + loot);

    ask(WoodRequest::Rob);
    EXPECT_EQ(client->result(), Text::NoRaidTarget);
    ask(WoodRequest::FindTarget);
    EXPECT_EQ(client->result(), Text::RaidCoolingDown);
}

TEST_F(GroveTest, ANewPlayerAlwaysFindsATarget) {
    playAsNewPlayer();
    pass(24 * kHour);
    EXPECT_EQ(grove().protectionSeconds, 0);
    // Goes one raid beyond the configured number, without letting time pass: with a limit of 5 it
    // would raid six times, and the last must still bring wood.
    for (int raid = 0; raid <= tables.config(ConfigKey::RaidsPerDay); ++raid) {
        ask(WoodRequest::FindTarget);
        ask(WoodRequest::Rob);
        ASSERT_GT(client->answer<GCWoodRobPrizePacket>().wood, 0) << raid;
    }
}

TEST_F(GroveTest, ALostDefenceBringsProtectionAndOneRevenge) {
    TeamGuids alone;
    // Leaves the guardian as the only defender, so that a raid within the next eight hours
    // succeeds.
    alone[0] = X_GUID(tables.row(TableId::Wood, grove().wood.level).unsignedInteger(Wood::Guardian));
    client->send<CGWoodSetMatrixPacket>([&](auto& request) { request.heroes = alone; });
    pass(8 * kHour);
    EXPECT_GT(client->answer<GCWoodRetEnterPacket>().protectionSeconds, 0);

    const auto isRaid = [](const Mail& mail) { return mail.type == MailType::RaidReport; };
    // Searches from the end, which picks the last raid report in the list.
    const int report = std::find_if(client->mail.rbegin(), client->mail.rend(), isRaid)->index;
    ask(WoodRequest::FindRevengeTarget, report);
    ask(WoodRequest::Revenge);
    // Taking revenge gives up the protection that the lost defence had brought.
    EXPECT_EQ(client->answer<GCWoodRetEnterPacket>().protectionSeconds, 0);
    ask(WoodRequest::Revenge);
    EXPECT_EQ(client->result(), Text::RevengeUnavailable);
}

TEST_F(GroveTest, RefusesImpossibleDefenders) {
    const TeamGuids standing = grove().wood.defenders;
    const struct {
        std::size_t place;
        X_GUID hero;
        Text refusal;
    } cases[] = {{1, kNoGuid, Text::GuardianMustDefend},
                 {5, standing[1], Text::NoSuchHero},
                 {5, standing[0], Text::BadTeam},
                 {5, client->hero(kAldric).guid, Text::BadTeam}};
    for (const auto& change : cases) {
        client->send<CGWoodSetMatrixPacket>([&](auto& request) {
            request.heroes = standing;
            request.heroes[change.place] = change.hero;
        });
        EXPECT_EQ(client->result(), change.refusal);
    }
    EXPECT_EQ(grove().wood.defenders, standing);
}

}  // namespace
