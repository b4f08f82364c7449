/*
 * Checks the activities of the data pool: their states and hours, the shake, the altar, escorts,
 * the blood battle and the wood base. Tables are filled before the code that looks up their rows
 * runs, and most tests then log in. Packet structs are handed straight to the data classes without
 * a network, and the tests read back the stored state, the raised events or the bytes waiting to
 * be sent.
 */
#include "core/table/ConfigKey.h"
#include "core/table/HuoDongKey.h"
#include "data/activity/BloodData.h"
#include "data/activity/HeroAltarData.h"
#include "data/activity/HuoDongData.h"
#include "data/activity/QuJingData.h"
#include "data/activity/WoodsData.h"
#include "framework/SceneManger.h"
#include "server/Common/Packets/QuJing/QuJingPackets.h"
#include "tests/data/PoolFixture.h"

namespace {

using ActivityTest = PoolFixture;
using Operation = GCQuJingHuSongBroadPacket::Operation;

// The owner is written both into the packet and into the escort it carries. The last of the three
// values is the time left in seconds.
void broadcast(Operation operation, std::uint64_t owner, int seconds) {
    GCQuJingHuSongBroadPacket message;
    message.operation = operation;
    message.player = message.escort.player = X_GUID(owner);
    message.escort.values = {0, 1, seconds};
    quJingData().upDataQujingData(&message);
}

// An empty slot shows as 0, so that a test can check the places together with the owners.
std::vector<std::uint64_t> escortOwners() {
    return each(quJingData().getEscorts(), [](auto* escort) { return escort ? escort->owner.value() : 0; });
}

TEST_F(ActivityTest, AnActivityIsUsedUpByOneMealOrThreeFights) {
    using enum HuoDongState;
    // The count matters only in server state 1: activity 3 is used up after one, 4 is still open
    // after two, 13 is used up after three and 14 is open even after nine. In states 0 and 2 a
    // count of 1 changes nothing, and 4 is a state the client does not know.
    const struct {
        int id, serverState, count;
        HuoDongState shown;
    } cases[] = {{2, 1, 0, Open},       {3, 1, 1, UsedUp}, {4, 1, 2, Open},   {13, 1, 3, UsedUp}, {14, 1, 9, Open},
                 {2, 0, 1, NotStarted}, {2, 2, 1, Over},   {2, 3, 0, Closed}, {2, 4, 0, Unknown}};
    for (const auto& c : cases)
        EXPECT_EQ(HuoDong(c.id, ActivityState{c.serverState}, c.count).getState(), c.shown) << c.id;

    // The ids lie at the edges of the ranges: 3 has type 0, 4 and 6 have type 1, 7 and 9 type 2,
    // 10 type 7, and 0 and 11 belong to no type.
    EXPECT_THAT(each(std::array{0, 3, 4, 6, 7, 9, 10, 11},
                     [](int id) { return static_cast<int>(HuoDong(id, ActivityState::NotStarted, 0).GetType()); }),
                ElementsAre(-1, 0, 1, 1, 2, 2, 7, -1));
}

TEST_F(ActivityTest, AnActivityShowsItsHours) {
    // 20:30 plus 90 minutes gives 22:00. Activity 2 has no row and so no end time.
    table(TableId::HuoDong, {{1, {{HuoDongColumn::StartTime, "20|30|00"}, {HuoDongColumn::Minutes, 90}}}});
    EXPECT_EQ(HuoDong(1, ActivityState::NotStarted, 0).getTime(), "20:30");
    EXPECT_EQ(HuoDong(1, ActivityState::NotStarted, 0).getEndTime(), "22:00");
    EXPECT_EQ(HuoDong(2, ActivityState::NotStarted, 0).getEndTime(), "");
}

TEST_F(ActivityTest, TheShakeIsOpenWhileItRunsAndTheGoddessIsNotInTheTeam) {
    table(TableId::Config, {{static_cast<int>(ConfigKey::ShakeSeconds), {{Config::Value, 5}}}});
    logIn();
    HuoDongData& data = huoDongData();
    data.setHuoDong(kShakeActivity, ActivityState::NotStarted, 0);
    EXPECT_FALSE(data.getShakeHuoDongEnable());
    data.setHuoDongState(kShakeActivity, ActivityState::Running, 3);
    EXPECT_TRUE(data.getShakeHuoDongEnable());

    playerData().goddessHero = X_GUID(9);
    EXPECT_TRUE(data.canShake());
    playerData().SetFightHero({X_GUID(8), X_GUID(9)});
    EXPECT_FALSE(data.canShake());

    // The same number raises an event only when the flag is false.
    data.setShakeNum(3, true);
    EXPECT_THAT(events(), IsEmpty());
    data.setShakeNum(3, false);
    EXPECT_THAT(events(), ElementsAre(Event{GAME_EVENT_SHAKE_UPDATA, {"2"}}));
}

TEST_F(ActivityTest, AnAltarNamesTheKnownItemsOfItsAwardLine) {
    table(TableId::Sacrifice, {{0, {{Sacrifice::NormalAward, 1}, {Sacrifice::SpecialAward, 2}}}});
    // The altar's award columns hold positions in this table, not ids, as its rows are numbered 7
    // and 8. Item 404 has no row in the item tables and is left out, so only the gem is named.
    table(TableId::SacrificeAward, {{7}, {8, {{SacrificeAward::Items5, "404|11000001"}}}});
    table(TableId::Gem, {{11'000'001, {{Gem::Name, "Ruby"}}}});
    logIn();
    EXPECT_THAT(heroAltarData().getAltar(0)->getAwardItems(false), ElementsAre("Ruby"));
    EXPECT_THAT(heroAltarData().getAltar(0)->getAwardItems(true), IsEmpty());
    EXPECT_EQ(heroAltarData().getAltar(-1), nullptr);
}

TEST_F(ActivityTest, EscortsKeepTheirSlotsUntilTheyArriveOrAreRemoved) {
    table(TableId::QuJing, {{1, {{QuJing::Seconds, 40}}}});
    logIn();
    broadcast(Operation::Add, 11, 1);
    broadcast(Operation::Add, 12, 60);
    // Three million seconds are three thousand million milliseconds, more than a signed 32-bit
    // number holds, yet this escort must outlast the tick.
    broadcast(Operation::Add, 13, 3'000'000);
    // A second Add for 12 takes no further slot, and an Update for the unknown owner 14 creates
    // none.
    broadcast(Operation::Add, 12, 50);
    broadcast(Operation::Update, 14, 50);
    // After one second 11 has arrived. Its slot is emptied but not closed up, so 12 and 13 keep
    // their places.
    pool.Tick(1000);
    EXPECT_THAT(escortOwners(), ElementsAre(0, 12, 13));

    // The new escort moves into the free first slot instead of lengthening the list.
    broadcast(Operation::Add, 15, 9);
    broadcast(Operation::Update, 12, 10);
    broadcast(Operation::Remove, 13, 0);
    ASSERT_THAT(escortOwners(), ElementsAre(15, 12, 0));
    // Owner 12 has 10 of the 40 seconds left, which is 0.25.
    EXPECT_FLOAT_EQ(quJingData().findPlayerDataByData(X_GUID(12))->getPerCent(), 0.25f);
}

TEST_F(ActivityTest, AnEscortTeamIsProposedOnlyWhileNoPlaceIsFilledOrAWantedHeroIsNew) {
    logIn();
    connect();
    QuJingData& escort = quJingData();
    escort.SetHeroTableID({1, 2, 3, 4, 5, 6});
    giveHero(6, 60);
    EXPECT_FALSE(escort.IsCanQujing());

    for (std::uint64_t guid = 10; guid < 18; ++guid) giveHero(1, guid);
    EXPECT_TRUE(escort.IsCanQujing());
    // Hero 10 fills the third place, and one filled place is enough to stop a proposal. Hero 61
    // does not count as new, because one of its kind is already there.
    escort.SetHeroGuid({X_GUID(0), kNoGuid, X_GUID(10)});
    giveHero(6, 61);
    // A wanted hero who only changes places is not a new one.
    ObjectSelf& self = ownPlayer();
    auto* offer = objectManager().create<ObjectHero>(X_GUID(21));
    offer->SetTableID(2);
    self.SetHeroVectorSize(1, kOffers);
    self.Add_Hero(0, kOffers, offer, false);
    // The list first grows by one, so that the swap has an empty last place to move the offer
    // into.
    self.SetHeroVectorSize(self.GetHeroVectorSize() + 1, kHeroList);
    ASSERT_TRUE(self.SwapHero(0, kOffers, self.GetHeroVectorSize() - 1, kHeroList));
    escort.autoHeroMatrix();
    // A proposal would wait here as unsent bytes, so an empty buffer proves that none was made.
    EXPECT_FALSE(NetworkSystem::GetSingleton()->hasUnsentBytes());

    giveHero(2, 20);
    escort.autoHeroMatrix();
    CGQuJingSetMatrixPacket request;
    // Hero 20 is the first of the wanted kind 2 to be added and sets off the proposal, but is not
    // itself part of it.
    request.heroes = {X_GUID(10), X_GUID(11), X_GUID(12), X_GUID(13), X_GUID(14), X_GUID(15)};
    expectSent(request);
}

TEST_F(ActivityTest, TheBloodBattleStepsOnOnlyOutsideAFight) {
    SceneManger scenes;
    BloodData blood;
    GCStairMonsterGroupPacket floor;
    floor.floorInfo = {1, 2, 3, 4, 5, 6, 7};
    floor.groups[2].awardItemId = 42;
    scenes.EnterScene(SceneManger::SCENE_STATUS::Battle);
    // During a fight the floor is stored without an event; NextStep announces it later. The group
    // sent third is the first one in the stored layer.
    blood.handleMonsterPacket(&floor);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(blood.battleLayer.value().groups[0].awardItemId, 42);
    blood.NextStep();
    EXPECT_THAT(events(), ElementsAre(Event{GAME_EVENT_BLOODBATTLE_SHOW, {"2"}}));

    GCStairPlusPacket offer;
    offer.floorInfo = {10, 20, 30};
    scenes.EnterScene(SceneManger::SCENE_STATUS::Main);
    blood.handleStairPlusPacket(&offer);
    // Reading the events also empties them, so the earlier "2" does not appear again.
    EXPECT_THAT(events(), ElementsAre(Event{GAME_EVENT_BLOODBATTLE_SHOW, {"1"}}));
    // The offer replaces only the first three values and leaves 4 to 7 from the floor packet.
    EXPECT_THAT(blood.battleLayer->floorInfo, ElementsAre(10, 20, 30, 4, 5, 6, 7));
}

TEST_F(ActivityTest, TheWoodBaseFindsItsGuardianAndItsCountdownsStopAtZero) {
    table(TableId::Wood, {{2, {{Wood::Guardian, 1002}}}, {3, {{Wood::Guardian, 1003}}}});
    table(TableId::HeroAttr, {{1002}, {1003}});
    logIn();
    ObjectHero* defender = giveHero(1, 10);
    SelfWoodData& own = woodsData().own;
    // Row 2 of the wood table names 1002 as guardian, so the last guid means the guardian and not
    // an owned hero. Guid 0 is an empty place and does not show up among the defenders.
    const cMyWoodData record{2, 1, 0, {X_GUID(10), X_GUID(0), X_GUID(1002)}};
    own.HandleData(&record);
    own.setCountdowns(1, -5);

    EXPECT_THAT(livingIn(own.defenders), ElementsAre(defender, own.guardian.get()));
    EXPECT_TRUE(own.guardian->hasServerData());
    EXPECT_EQ(own.guardian->GetLevel(), 2);
    EXPECT_TRUE(own.HeroIsDefWood(defender));
    EXPECT_FALSE(own.HeroIsDefWood(giveHero(1, 11)));
    // The tick is longer than the countdown of 1, and the other one begins at -5; both must read 0
    // and not less.
    pool.Tick(1030);
    EXPECT_THAT((std::array{own.upgradeCountdown, own.robCooldown, own.protectionTime}), testing::Each(0));

    cRobWoodData target;
    // Level 404 has no row, and the target must still show guardian 1003 afterwards.
    for (const int level : {3, 404}) {
        target.level = level;
        woodsData().HandleRobData(&target);
        EXPECT_EQ(woodsData().targetGuardian->GetTableID(), 1003);
    }
}

TEST_F(ActivityTest, ATargetsGuardianOfTheSameKindLeavesThePlayersOwnAsItIs) {
    // Levels 2 and 5 lead to the same guardian, so a shared object would take on the target's
    // level 5.
    table(TableId::Wood, {{2, {{Wood::Guardian, 1002}}}, {5, {{Wood::Guardian, 1002}}}});
    table(TableId::HeroAttr, {{1002}});
    logIn();
    SelfWoodData& own = woodsData().own;
    const cMyWoodData record{2, 1, 0, {X_GUID(0), X_GUID(0), X_GUID(1002)}};
    own.HandleData(&record);

    cRobWoodData target;
    target.level = 5;
    woodsData().HandleRobData(&target);
    const ObjectHero* shown = woodsData().targetGuardian;
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, own.guardian.get());
    EXPECT_EQ(shown->GetTableID(), 1002);
    EXPECT_EQ(shown->GetLevel(), 5);
    EXPECT_EQ(own.guardian->GetLevel(), 2);
    EXPECT_EQ(own.guardian->GetGUID(), X_GUID(1002));
    // The guid must still lead to the player's own guardian, not to the one made for the target.
    EXPECT_EQ(objectManager().find<ObjectHero>(X_GUID(1002)), own.guardian.get());
    EXPECT_THAT(livingIn(own.defenders), ElementsAre(own.guardian.get()));
}

}  // namespace
