/*
 * Checks the life of the data pool: what a login and play create, what Release destroys, how the
 * pool behaves until the next Initial, and when Tick sends a heartbeat. Objects are watched
 * through handles, which read as empty once their object is gone, so destruction can be checked
 * without touching freed memory.
 */
#include "battle/BattleData.h"
#include "core/SettingData.h"
#include "data/activity/WoodsData.h"
#include "data/progress/CopySceneManager.h"
#include "data/rules/HeroUpgrade.h"
#include "data/session/LoginData.h"
#include "data/social/MailData.h"
#include "server/Common/Packets/System/SystemPackets.h"
#include "tests/data/PoolFixture.h"

namespace {

using DataPoolTest = PoolFixture;

TEST_F(DataPoolTest, ALogOffDestroysEveryKindOfObjectAndKeepsOnlyTheFightKind) {
    table(TableId::HeroAttr, {{7, {{HeroAttr::Skill1, 100}, {HeroAttr::EvolveItem, 12'000'001}}}});
    table(TableId::Skill, {{100}});
    table(TableId::CopySceneGroup, {{1}});
    const Handle<ObjectSelf> self = &logIn();
    pool.m_pSelectHero = giveHero(7, 70);
    pool.m_pSelectSkill = pool.m_pSelectHero->GetSkill(0);
    pool.m_pSelectItem = giveItem(10'000'001, 5);
    pool.m_pOtherPlayer = objectManager().create<ObjectPlayer>(X_GUID(2));
    pool.m_SkillMaterials = {static_cast<ItemCommon*>(giveItem(12'000'001, 6))};
    const Handle<ObjectHero> displayHero = objectManager().FindFakeHero(7);
    // This item is made for the upgrade display and not given to the player, so it has to be
    // destroyed separately from the player's items.
    const Handle<Item> temporary = HeroUpgrade::getUpgradeItem(displayHero)->item;
    const Handle<CopySceneGroup> chapter = copySceneManager().getCopySceneGroupById(1);
    const unsigned lastIndex = temporary->GetItemIndex();
    // Handles that were never filled would pass the checks after the release, so they must be set
    // here.
    ASSERT_TRUE(pool.m_pSelectSkill && chapter);
    pool.m_FightKind = FightKind::Escort;
    pool.m_bHuoDongAsked = pool.m_bCreateRoleSent = true;

    pool.Release();
    // A second release has to cope with everything being gone already.
    pool.Release();

    EXPECT_FALSE(self || displayHero || temporary || chapter);
    EXPECT_FALSE(pool.m_pSelectHero || pool.m_pSelectSkill || pool.m_pSelectItem || pool.m_pOtherPlayer);
    EXPECT_THAT(pool.m_SkillMaterials, IsEmpty());
    logIn();
    EXPECT_EQ(pool.m_FightKind, FightKind::Escort);
    EXPECT_FALSE(pool.m_bHuoDongAsked || pool.m_bCreateRoleSent);
    // Item indices go on counting across a log-off, so a new item cannot be mistaken for one from
    // the session before.
    EXPECT_GT(giveItem(10'000'001, 5)->GetItemIndex(), lastIndex);
}

TEST_F(DataPoolTest, AReleasedPoolReadsAsEmptyAndForgetsWhatIsWrittenToIt) {
    logIn().GetPlayerData().coin = 50;
    pool.Release();

    EXPECT_EQ(objectManager().getSelf(), nullptr);
    // After the release the getter still returns an object to read from, but with 0 coins instead
    // of 50.
    EXPECT_EQ(playerData().coin, 0);
    EXPECT_THAT(playerData().GetFightHero(), testing::AllOf(testing::SizeIs(6), testing::Each(nullptr)));
    EXPECT_THAT(objectManager().getGameHeroes(), IsEmpty());
    EXPECT_EQ(objectManager().create<ObjectHero>(X_GUID(3)), nullptr);
    EXPECT_FALSE(battleData().tickRound() || battleData().isWin());

    // The value can be written and read, yet the tick does not count it down while the pool is
    // released.
    woodsData().own.robCooldown = 500;
    pool.Tick(100);
    EXPECT_EQ(woodsData().own.robCooldown, 500);
    mailData().setNotifyMail(true);
    // Initial begins with fresh data, so the flag set in between is lost.
    pool.Initial();
    EXPECT_FALSE(mailData().getNotifyMail());
}

TEST_F(DataPoolTest, OnlyHeroesBelowOneThousandAreOnDisplayAndOnlyThoseAboveAreGuardians) {
    // The ids lie around the limit: 999 is on display, 1001 is a guardian and 1000 is neither.
    table(TableId::HeroAttr, {{999}, {1000}, {1001}});
    logIn();
    EXPECT_THAT(each(objectManager().getGameHeroes(), &ObjectHero::GetTableID), ElementsAre(999));
    EXPECT_EQ(objectManager().FindFakeHero(999)->GetContainerType(), EM_HERO_CONTAINER_TYPE::None);
    EXPECT_FALSE(giveHero(1000, 10)->isWoodHero());
    EXPECT_TRUE(giveHero(1001, 11)->isWoodHero());
}

TEST_F(DataPoolTest, AHeartbeatLeavesOnceMoreThanTenSecondsHavePassed) {
    logIn();
    connect();
    const auto beatsAfter = [&](double seconds) {
        clock.advance(seconds);
        // The timer has to tick before the pool. The pool itself is told that no time has passed,
        // so the heartbeat can only follow the timer.
        timer.Tick(0);
        pool.Tick(0);
        return NetworkSystem::GetSingleton()->hasUnsentBytes();
    };
    // Nothing leaves at exactly ten seconds, but two milliseconds later it does. The second pass
    // shows that the wait starts over after each heartbeat.
    for (int beat = 0; beat < 2; ++beat) {
        EXPECT_FALSE(beatsAfter(10));
        EXPECT_TRUE(beatsAfter(0.002));
        expectSent(CGHeartBeatPacket());
    }
}

TEST_F(DataPoolTest, AnAccountWithoutANameGetsOneThatIsRemembered) {
    pool.Initial();
    // With no stored name the default is used and also written back to the settings. A stored name
    // takes precedence at the next Initial.
    EXPECT_EQ(loginData().getLoginName(), "lumo");
    EXPECT_EQ(SettingData::GetLoaclUserName(), "lumo");

    SettingData::SetStr(SettingData::Name, "Ada");
    pool.Initial();
    EXPECT_EQ(loginData().getLoginName(), "Ada");
}

}  // namespace
