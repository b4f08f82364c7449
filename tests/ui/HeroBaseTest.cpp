/*
 * Tests the hero base with its grove, raids, wood shop, smith and school. Most tests start on the
 * grove's page, change the shared data of the player, the bag, the grove or the shop directly, and
 * call redraw() so that the page takes the change in. Some leave out the redraw on purpose, to see
 * how a page copes with items that are gone while it still shows them. The tutorial test starts
 * from a new player instead and follows the guide through the same pages.
 */
#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"
#include "data/item/ShopData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"
#include "data/object/PlayerData.h"
#include "data/rules/EquipMaker.h"
#include "framework/BaseView.h"
#include "framework/Palette.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "net/SendLogicPacket.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/VeteranTest.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

constexpr int kIronSword = 10000101;
constexpr int kOre = 10010001;
constexpr int kShard = 10010005;

class HeroBase : public VeteranTest {
protected:
    // The base class has to come first: the tap needs the game running with its navigation bar
    // shown.
    void SetUp() override {
        VeteranTest::SetUp();
        play("tap onNavg5\nuntil mLayerPVP");
    }

    // Changed data reaches the page with this event, which is handled during the wait. Without the
    // wait a script would still see the old drawing.
    void redraw() {
        pushEvent(GAME_EVENT_BASE_ACTIVITY_UPDATA);
        play("wait 0.2");
    }
};

using HeroBaseTutorial = GameTest;

// The colour names a green frame and the quality a purple one.
void frameApart(ObjectHero* hero) {
    // A list of heroes can hold null in a place without one.
    if (!hero) return;
    hero->SetColorId(2);
    hero->SetQuality(EM_HERO_QUALITY_TYPE::C);
}

void destroy(const Item& item) {
    bagData().DelItemFromBag(item.GetItemVectorPos(), item.GetItemVectorType(), true);
}

TEST_F(HeroBase, AStepThatItDoesNotKnowDrawsNoPage) {
    // The page has no drawing for this step of the guide, so neither the grove nor the guide's
    // arrow may appear.
    UISystem::GetSingleton()->getCurrentHanlerUi()->setGuideStep(GuideStep::OpenArena);
    play("tap onNavg5\nexpect not mLayerPVP\nexpect not n_guide_direction.png");
}

TEST_F(HeroBase, HeadsAreFramedByQualityHereAndByColourInTown) {
    for (ObjectHero* hero : ownPlayer().getHeroes()) frameApart(hero);
    for (ObjectHero* hero : woodsData().own.defenders) frameApart(hero);
    redraw();
    const std::string byQuality = "expect n_pos_purple.png\nexpect not n_pos_green.png\n";
    play(byQuality);

    play("tap onButtonStart\nuntil mLayerRob");
    // The target's defenders are not ObjectHero and so can't go through frameApart(); their
    // quality is set as a number that also gives the purple frame.
    for (cRobWoodData::Defender& defender : woodsData().target.defenders) defender.quality = 4;
    frameApart(woodsData().targetGuardian);
    pushEvent(GAME_EVENT_BASE_ACTIVITY_UPDATA, {"rob"});
    play("wait 0.2\n" + byQuality);

    play("tap n_masterschool_icon.png\ntap base_selskill.png\nexpect not n_pos_back_.png\n" + byQuality);
    // The same heroes, with nothing changed since, must now have the green frame of their colour.
    play("tap onNavg1\nuntil MainPageUI\nexpect n_pos_green.png\nexpect not n_pos_purple.png");
}

TEST_F(HeroBase, TheUpgradesTimeStaysAsLastWrittenOnceItHasEnded) {
    play("tap onButtonWoodUpgrade\ntap n_dailog_ok.png\nexpect \"01:0\"");
    // Goes 2000 past the end of the countdown, so the upgrade is over without a real wait. The
    // button returns, while the time label keeps the text it had.
    server().advanceClock(woodsData().own.upgradeCountdown + 2000);
    play(R"(until "/10000" 2
            expect upgradeText.png
            expect "01:0")");
}

TEST_F(HeroBase, ProtectionAndCoinsAreAskedAboutFirst) {
    // 3930 seconds are 1 hour, 5 minutes and 30 seconds. The first tick makes that 01:05:29, and
    // the text without its last digit matches for ten seconds, whatever the exact moment.
    woodsData().own.setCountdowns(3930, 3930);
    redraw();
    play(R"(expect "01:05:2"
            tap onButtonStart
            expect "still resting"
            expect not n_dailog_ok.png)");

    // The rest is checked before the shield: with the cooldown gone and the protection still
    // running, the same button now asks about the latter.
    woodsData().own.robCooldown = 0;
    play(R"(tap onButtonStart
            expect "lowers your grove's shield"
            tap n_dailog_ok.png
            until mLayerRob)");

    // One coin short of the price. The question comes first all the same, and the lack of coins is
    // reported after OK.
    playerData().coin = woodsData().target.rematchCost - 1;
    play(R"(tap onButtonRematch
            tap n_dailog_ok.png
            expect "enough Coins")");
}

TEST_F(HeroBase, AnEmptyWoodShopKeepsTheGoodsOfTheLastDraw) {
    play("tap n_shop_icon.png\nexpect n_pur_text.png");
    // An empty table leaves the shop without goods once Initial() has read it again, yet the page
    // must keep the pictures from its last drawing.
    sample::fillTable(TableId::Shop, {});
    shopData().Initial();
    redraw();
    play("expect mLayerShop\nexpect n_pur_text.png");
}

TEST_F(HeroBase, ATotalBeyond32BitsIsTooMuchWood) {
    // 1 << 30 is 1,073,741,824, and two of them make 2,147,483,648, one more than a signed 32-bit
    // number holds. Kept in such a number, the total could turn negative and seem affordable.
    shopData().getItem(EM_SHOP_IDTYPE::WoodShop, 0)->SetPrice(1 << 30, {});
    play(R"(tap n_shop_icon.png
            tap n_pur_text.png
            tap n_add_button.png
            tap n_dailog_ok.png
            expect "You don't have enough Wood")");
}

TEST_F(HeroBase, TheGuardianCountsAmongTheEntriesOfTheDefendersPages) {
    ObjectSelf& self = ownPlayer();
    // With the guardian, nine heroes fill a page and a half: the second page is there, and empty.
    for (const int heroes : {9, 8}) {
        // Goes backwards from the last slot, since the list can have more slots than heroes; the
        // number of heroes, not the slot, ends the loop.
        for (int slot = self.GetHeroVectorSize() - 1; self.getHeroNum() > heroes; --slot) {
            self.Del_Hero(slot, EM_HERO_CONTAINER_TYPE::HeroList, false);
        }
        pushEvent(GAME_EVENT_HEROWOODFIGHTCHOOSE_SHOW);
        play(engine::concat("until HeroWoodFightChooseUI\nexpect ", heroes == 9 ? "" : "not ", "n_page_unselect.png"));
        play("tap onButtonCancel\nuntil not HeroWoodFightChooseUI");
    }
}

TEST_F(HeroBase, TheSmithOutlivesTheItemsThatItShows) {
    play("tap n_ironsmith_icon.png\ntap base_selequp.png");
    // Destroyed without a redraw, so the page still offers what it listed before. A tap on such an
    // entry must show no values.
    destroy(*EquipMaker::getIronsmithEquip().front());
    play(R"(tap "Dawnbringer"
            expect not "Attack +"
            tap base_selequp.png
            tap "Wyrmplate")");

    // Now the chosen piece itself is destroyed while it is on the page. The upgrade button must
    // then take no wood.
    destroy(*dataPool().m_pSelectItem);
    const int wood = playerData().wood;
    play("tap onButtonEquipLevelup");
    EXPECT_EQ(playerData().wood, wood);
}

TEST_F(HeroBase, TheSchoolKeepsShowingItsSkillOnceNoneIsChosen) {
    play("tap n_masterschool_icon.png\ntap base_selskill.png\ntap skill_1_2.png\nexpect \"Cost:\"");
    // The description is copied before the choice is cleared, as it can't be asked for afterwards.
    // The page keeps the skill's text and picture, but no longer its cost.
    const std::string words = dataPool().m_pSelectSkill->GetDesc();
    dataPool().m_pSelectSkill = {};
    redraw();
    play(engine::concat("expect \"", words, "\"\nexpect skill_1_2.png\nexpect not \"Cost:\""));
}

TEST_F(HeroBase, TheSmithNeedsEveryMaterialButNoBadge) {
    play("tap n_ironsmith_icon.png");
    // Chooses the sword directly instead of by a tap, and destroys ore as long as more than one is
    // held. Some ore is left, but not enough, and that one shortage must stop the upgrade.
    for (ItemEquip* equip : bagData().getEquips()) {
        if (equip->GetTableId() == kIronSword) dataPool().m_pSelectItem = equip;
        if (equip->GetTableId() == kOre && bagData().getItemNumByTableId(kOre) > 1) destroy(*equip);
    }
    redraw();
    play(R"(expect "Attack +25"
            tap onButtonEquipLevelup
            expect "Not enough materials")");
}

TEST_F(HeroBase, TheSmithShowsTheChosenPieceInPlaceOfTheLayoutsPictures) {
    play(
        "tap n_ironsmith_icon.png\nexpect base_selequp.png\nexpect not workshop_shade.png\nexpect not "
        "workshop_result.png");
    play("tap base_selequp.png\ntap \"Wyrmplate\"\nexpect not workshop_shade.png\nexpect not workshop_result.png");

    // A short material is greyed, but not its grade's badge.
    for (ItemEquip* equip : bagData().getEquips()) {
        // Without shards one material is short and gets drawn in grey, which is the state in which
        // the badges have to be looked at.
        if (equip->GetTableId() == kShard) destroy(*equip);
    }
    redraw();
    const BaseView* page = UISystem::GetSingleton()->getCurrentHanlerUi()->view();
    // Each() also holds for an empty list, so the badges must first be shown to exist.
    EXPECT_THAT(tintsOfMarksOn(gradeBadgePictures(), palette::kGrey, *page),
                AllOf(Not(IsEmpty()), Each(palette::kWhite)));
}

TEST_F(HeroBaseTutorial, LeadsThroughARaidAndTheDefendersToTheSchool) {
    launch();
    play(newcomerLogin());
    // Reporting this step to the server passes over the earlier tutorial: after the restart the
    // login leads straight to the hero base instead of the town. The wait before the restart gives
    // the message time to arrive.
    SendLogicPacket::ClickGuideTip(static_cast<int>(GuideStep::OpenHeroBase));
    play(R"(wait 1
            restart
            until loginUi
            tap loginenterhover.png
            until heroBaseActivityUI
            wait 1
            tap m_guide_mask.png
            until mLayerRob
            tap m_guide_mask.png
            until FightResultUI 300
            wait 2
            expect n_bat_result_top.png
            tap m_guide_mask.png
            until mLayerPVP
            wait 0.5
            tap m_guide_mask.png
            until HeroWoodFightChooseUI
            tap m_guide_mask.png
            tap m_guide_mask.png
            until not HeroWoodFightChooseUI
            expect mLayerPVP
            tap m_guide_mask.png
            expect mLayerEquip)");

    // The tutorial chooses the smith and then the school as the player's taps would, so a redraw keeps each.
    pushEvent(GAME_EVENT_BASE_ACTIVITY_UPDATA);
    play(R"(wait 0.2
            expect mLayerEquip
            expect not mLayerPVP
            until n_guide_direction.png
            tap m_guide_mask.png
            expect mLayerSkill
            expect not n_guide_direction.png)");
    pushEvent(GAME_EVENT_BASE_ACTIVITY_UPDATA);
    // The guide's arrow is gone by now, so an ordinary tap on the page must work again and open
    // the selection.
    play(R"(wait 0.2
            expect mLayerSkill
            expect not mLayerPVP
            tap base_selskill.png
            expect mLayerSelect
            expect not levelFrame.png)");
}

}  // namespace
