/*
 * Checks how players, heroes, skills and worn equipment are created, linked and destroyed. The
 * fixture loads its tables and logs in within its constructor, so a test starts with player 1 and
 * adds what it needs. Handles serve as the probe for lifetime: one that reads false shows that its
 * object is gone. The rest covers values worked out from the tables, the hero containers with
 * their limits, and the level and chapter progress kept in the player's data.
 */
#include "data/progress/CopySceneManager.h"
#include "server/Common/Packets/Fight/FightPackets.h"
#include "server/Common/Packets/Hero/HeroAttrData.h"
#include "tests/data/PoolFixture.h"

namespace {

constexpr int kSword = 10'000'001;
constexpr int kBoots = 10'000'002;

class ObjectTest : public PoolFixture {
protected:
    ObjectTest() {
        table(TableId::HeroAttr, {{1, {{HeroAttr::Level, 1}, {HeroAttr::Skill1, 100}, {HeroAttr::Picture, "ada.jpg"}}},
                                  {2, {{HeroAttr::Picture, "x"}}},
                                  {3}});
        table(TableId::Skill, {{100, {{SkillColumn::Level, 1}}}, {101, {{SkillColumn::Level, 4}}}});
        // Level 5 is the one level with a row, and its bear point limits are given for qualities 1
        // and 3 only. Other levels and qualities therefore exercise the defaults.
        table(TableId::HeroExp,
              {{5, {{HeroExp::Exp, 80}, {HeroExp::MaxBearPoint1, 10}, {HeroExp::MaxBearPoint3, 30}}}});
        table(TableId::Equip,
              {{kSword,
                {{Equip::BearPoint, 4}, {Equip::Attack, 10}, {Equip::AttributeId1, 4}, {Equip::AttributeValue1, 5}}},
               {kBoots, {{Equip::BearPoint, 2}, {Equip::AttributeId2, 3}, {Equip::AttributeValue2, 7}}}});
        table(TableId::HeroRecruit, {{1, {{HeroRecruit::Cost, 20}}}, {4, {{HeroRecruit::Cost, 99}}}});
        table(TableId::CopySceneGroup, {{1}, {2}, {3}});
        logIn();
    }
};

TEST_F(ObjectTest, TheSameIdentityGivesTheSameSelfAndAnotherReplacesItWithItsHeroes) {
    const Handle<ObjectSelf> first = objectManager().getSelf();
    const Handle<ObjectHero> hero = giveHero(1, 10);
    // Creating with a guid that is already in use returns the existing object, so repeated
    // messages about one player or hero do not invalidate pointers to it.
    EXPECT_EQ(objectManager().create<ObjectSelf>(X_GUID(1)), first.get());
    EXPECT_EQ(objectManager().create<ObjectHero>(X_GUID(10)), hero.get());

    objectManager().create<ObjectSelf>(X_GUID(2));
    EXPECT_FALSE(first || hero);
    EXPECT_EQ(ownPlayer().GetGUID(), X_GUID(2));
}

TEST_F(ObjectTest, ADeletedHeroLeavesTheTeamAndTheSelectionsButNotItsEquipment) {
    ObjectHero* hero = giveHero(1, 10);
    const Handle<Item> sword = giveItem(kSword, 50);
    hero->SetEquip(0, X_GUID(50), true);
    // Places are kept as sent, so hero 10 stays at index 1. Guid 0 and kNoGuid count as empty,
    // while 11 counts although no such hero has been created, which gives 2.
    playerData().SetFightHero({X_GUID(0), X_GUID(10), kNoGuid, X_GUID(11)});
    pool.m_pSelectHero = hero;
    pool.m_pSelectSkill = hero->GetSkill(0);
    ASSERT_TRUE(ownPlayer().HeroIsBattle(hero));
    ASSERT_EQ(playerData().GetFightHeroCount(), 2);

    ownPlayer().Del_Hero(0, kHeroList, true);

    EXPECT_FALSE(pool.m_pSelectHero || pool.m_pSelectSkill);
    EXPECT_EQ(playerData().GetFightHero()[1], nullptr);
    EXPECT_EQ(playerData().GetFightHeroCount(), 1);
    // The item belongs to the bag and the hero merely refers to it, so deleting the hero must
    // leave it alone.
    EXPECT_TRUE(sword);
}

TEST_F(ObjectTest, AHeroListedInANewSlotSurvivesTheDeletionOfItsOldOne) {
    const Handle<ObjectHero> hero = giveHero(1, 10);
    ownPlayer().Add_Hero(0, kOffers, hero, false);
    ownPlayer().Del_Hero(0, kOffers, true);
    EXPECT_TRUE(hero);
}

TEST_F(ObjectTest, EquipmentTotalsFollowTheBagWhenAnItemIsResentOrDeleted) {
    ObjectHero* hero = giveHero(1, 10);
    giveItem(kSword, 50);
    giveItem(kBoots, 51);
    hero->SetEquip(0, X_GUID(50), true);
    hero->SetEquip(5, X_GUID(51), true);
    // Putting the same boots in slot 6 as well must add nothing: speed stays 7 instead of 14, and
    // bear points are 4 + 2 = 6.
    hero->SetEquip(6, X_GUID(51), true);
    // The sword's base attack of 10 and its attribute 4, worth 5, add up to 15.
    EXPECT_EQ(hero->getEquipAddAttack(), 15);
    EXPECT_EQ(hero->getEquipAddSpeed(), 7);
    EXPECT_EQ(hero->getEquipAddHP(), 0);
    EXPECT_EQ(hero->GetEquipUsedBearPoint(), 6);
    EXPECT_THAT(ownPlayer().getHeroWithEquip(kBoots), ElementsAre(hero));

    // The new object carries guid 50 again and takes the old one's slot. The hero refers to its
    // equipment by guid, so the item counts as worn without another SetEquip.
    Item* resent = objectManager().CreateItem(kSword, X_GUID(50));
    bagData().AddItemToBag(0, kEquipBag, resent, true);
    EXPECT_TRUE(hero->ISEquiped(resent));

    bagData().DelItemFromBag(0, kEquipBag, true);
    EXPECT_EQ(hero->GetEquip(0), nullptr);
    EXPECT_EQ(hero->getEquipAddAttack(), 0);
}

TEST_F(ObjectTest, AnotherPlayersHeroesAndTheirEquipmentGoWithThePlayer) {
    pool.m_pOtherPlayer = objectManager().create<ObjectPlayer>(X_GUID(2));
    const Handle<ObjectHero> hero = objectManager().create<ObjectHero>(X_GUID(20));
    pool.m_pOtherPlayer->Add_Hero(0, kHeroList, hero, false);
    // With false the guid carries a table id, not the identity of an item in the player's bag. The
    // hero then has an item of its own, which must go when it is replaced or when the hero goes.
    hero->SetEquip(0, X_GUID(kSword), false);
    const Handle<ItemEquip> replaced = hero->GetEquip(0);
    hero->SetEquip(0, X_GUID(kBoots), false);
    const Handle<ItemEquip> boots = hero->GetEquip(0);
    EXPECT_FALSE(replaced);
    ASSERT_EQ(boots->GetTableId(), kBoots);

    objectManager().cleanPlayerMap();
    EXPECT_FALSE(pool.m_pOtherPlayer || hero || boots);
}

TEST_F(ObjectTest, TheServersRecordOverridesTheTableAndTheSelectedSkillFollows) {
    ObjectHero* hero = giveHero(1, 10);
    pool.m_pSelectSkill = hero->GetSkill(0);
    HeroAttrData record;
    record.tableId = 1;
    record.level = 5;
    record.quality = 3;
    record.status = 0b10;
    record.skills = {101};
    // The record lifts the level from 1 to 5 and puts skill 101 in place of 100. The selected
    // skill must move on to the new object in that slot, or it would refer to one that has been
    // replaced.
    hero->setServerData(&record, true);

    EXPECT_TRUE(hero->hasServerData() && hero->HeroIsSprite() && !hero->HeroCanRecruit());
    // Quality 3 at level 5 selects MaxBearPoint3 in row 5, which is 30. Level 6 has no row, and
    // its experience limit reads 1.
    EXPECT_EQ(hero->GetMaxBearPoint(), 30);
    EXPECT_EQ(hero->GetMaxExpWithLevel(), 80);
    EXPECT_EQ(hero->GetMaxExpWithLevel(6), 1);
    ASSERT_TRUE(pool.m_pSelectSkill);
    EXPECT_EQ(pool.m_pSelectSkill->GetTableId(), 101);
    EXPECT_EQ(pool.m_pSelectSkill->GetOwner(), hero);
    EXPECT_TRUE(hero->IsSkillMasterSchool());

    // A skill without a row empties the slot, and the selection is cleared along with it.
    hero->SetSkill(0, 999);
    EXPECT_FALSE(hero->GetSkill(0) || pool.m_pSelectSkill);
    // A quality outside the known range becomes F, for which row 5 holds no limit, so the result
    // is 0 and not -1.
    hero->SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(7));
    EXPECT_EQ(hero->GetQuality(), EM_HERO_QUALITY_TYPE::F);
    EXPECT_EQ(hero->GetMaxBearPoint(), 0);
}

TEST_F(ObjectTest, PicturesAreNamedAfterTheTableOrNotAtAll) {
    // The body picture takes the table's name with a new prefix and a png ending; the icon keeps
    // the jpg. A name without an ending, such as "x", gives no picture at all, and neither does a
    // missing row.
    EXPECT_EQ(giveHero(1, 10)->GetBody(), "zhp_ada.png");
    EXPECT_EQ(ObjectHero::getIconById(1), "zhf_ada.jpg");
    EXPECT_EQ(giveHero(2, 11)->GetBody(), "");
    EXPECT_EQ(giveHero(404, 12)->GetHeadIcon(), "");
}

TEST_F(ObjectTest, RecruitingSwapsAnOfferIntoTheListAndBadSlotsAreRefused) {
    ObjectSelf& self = ownPlayer();
    self.SetHeroVectorSize(200, kHeroList);
    self.SetHeroVectorSize(5, kOffers);
    EXPECT_EQ(self.GetHeroVectorSize(kHeroList), 128);
    EXPECT_EQ(self.GetHeroVectorSize(kOffers), 3);
    auto* offer = objectManager().create<ObjectHero>(X_GUID(10));
    self.Add_Hero(2, kOffers, offer, false);
    // These are the first slots outside the list at its cap of 128. The refused calls must leave
    // the offer where it was, since the swap further down still expects it in slot 2.
    for (const int slot : {-1, 128}) {
        self.Add_Hero(slot, kHeroList, offer, true);
        EXPECT_FALSE(self.SwapHero(2, kOffers, slot, kHeroList));
        EXPECT_EQ(self.getHero(slot), nullptr);
    }
    EXPECT_FALSE(self.SwapHero(2, kOffers, 0, static_cast<EM_HERO_CONTAINER_TYPE>(2)));

    ASSERT_TRUE(self.SwapHero(2, kOffers, 9, kHeroList));
    EXPECT_EQ(self.getHero(9), offer);
    EXPECT_EQ(self.getHeroNum(kOffers), 0);
    EXPECT_EQ(offer->GetContainerType(), kHeroList);
    EXPECT_EQ(offer->GetPos(), 9);

    EXPECT_EQ(self.getRecruitHeroCostGold(), 20);
    // Row 4 does hold a price of 99, yet after three paid recruits there is no further offer, so
    // the limit does not come from running out of rows.
    playerData().paidRecruits = 3;
    EXPECT_EQ(self.getRecruitHeroCostGold(), std::nullopt);
}

TEST_F(ObjectTest, TheHeroBookListsOwnHeroesFirst) {
    ObjectHero* third = giveHero(3, 10);
    ObjectHero* second = giveHero(2, 11);
    EXPECT_THAT(objectManager().getGameHeroes(), ElementsAre(second, third, objectManager().FindFakeHero(1)));
}

TEST_F(ObjectTest, OnlyALaterLevelOfTheSamePlayerIsAnnouncedAsARise) {
    // The first level to arrive has nothing to be compared with, so it is not a rise; otherwise
    // each login would announce one.
    playerData().SetLevel(3);
    EXPECT_FALSE(playerData().levelUpPending);
    playerData().SetLevel(4);
    EXPECT_TRUE(playerData().levelUpPending);

    playerData().levelUpPending = false;
    // Creating some other player must not reset what is known about the own level, so the step
    // from 4 to 5 still counts.
    objectManager().create<ObjectPlayer>(X_GUID(2));
    playerData().SetLevel(5);
    EXPECT_TRUE(playerData().levelUpPending);
}

TEST_F(ObjectTest, TheFirstFurthestChapterAsksForItsLevelsAndNoChapterClosesAgain) {
    connect();
    playerData().SetMaxCopySceneGroupID(2);
    // Going back to 1 moves the furthest chapter but does not close chapter 2, and no second
    // request is expected.
    playerData().SetMaxCopySceneGroupID(1);

    CGAskCopySceneListPacket request;
    request.chapter = 2;
    expectSent(request);
    EXPECT_THAT(each(copySceneManager().getCopySceneGroups(), &CopySceneGroup::enabled),
                ElementsAre(true, true, false));
    EXPECT_EQ(copySceneManager().furthestChapter->getId(), 1);
}

}  // namespace
