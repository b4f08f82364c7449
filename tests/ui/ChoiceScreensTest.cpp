/*
 * Tests the screens on which the player picks heroes, gear, books and training points. Most tests
 * select a hero in the data pool, open a screen by its event, tap through it, and then compare
 * what it shows with the player's own data. Screens and tests work on the same heroes, bags and
 * grove, so a test can leave gaps in the hero list or delete things behind an open screen. Several
 * do just that, to see that a screen copes with choices that have vanished.
 */
#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/item/ItemCommon.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"
#include "data/object/PlayerData.h"
#include "engine/base/Log.h"
#include "framework/BaseView.h"
#include "framework/Palette.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/VeteranTest.h"
#include "ui/hero/BookChoice.h"

namespace {

using engine::concat;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr auto kHeroList = EM_HERO_CONTAINER_TYPE::HeroList;
constexpr auto kItemBag = EM_ITEM_CONTAINER_TYPE::ItemBag;
constexpr auto kEquipBag = EM_ITEM_CONTAINER_TYPE::EquipBag;
constexpr int kNix = 6;

class ChoiceScreens : public VeteranTest {
protected:
    // The selection must be in the data pool before the event goes out, because the event itself
    // carries no hero. Without a hero both pointers are cleared, so nothing selected by an earlier
    // call lingers.
    void open(GAME_EVENT_ID screen, ObjectHero* hero = nullptr) {
        dataPool().m_pSelectHero = hero;
        dataPool().m_pSelectSkill = hero ? hero->GetSkill(0) : nullptr;
        pushEvent(screen);
        play("wait 0.3");
    }

    // Looks for the name anywhere in the list of targets, so a picture whose name contains this
    // one would count as well.
    bool canTap(const std::string& picture) { return play("targets").find(picture) != std::string::npos; }

    // Sets up the grove's defence from slots of the hero list. Every slot named must hold a hero,
    // because its id is read at once. The guardian is only prepared here and not placed among the
    // defenders, so tests have to allow for it in their counts.
    static void defendWith(const std::vector<int>& slots) {
        SelfWoodData& grove = woodsData().own;
        grove.guardian = SelfWoodData::prepareGuardian(1001, 1);
        grove.defenders = {};
        grove.defenderGuids = {};
        for (std::size_t place = 0; place < slots.size(); ++place) {
            grove.defenders[place] = ownPlayer().getHero(slots[place]);
            // Heroes and ids are two parallel arrays, and the same index must mean the same
            // defender in both.
            grove.defenderGuids[place] = grove.defenders[place]->GetGUID();
        }
    }
};

TEST_F(ChoiceScreens, AHeroBeyondAGapIsListedAndStaysInTheTeam) {
    const std::vector<ObjectHero*> team = playerData().GetFightHero();
    // Moves the first hero to slot 40, which leaves empty slots in front of it. A list that
    // stopped at the first gap would lose this hero.
    ownPlayer().SwapHero(0, kHeroList, 40, kHeroList);
    open(GAME_EVENT_HEROFIGHTCHOOSE_SHOW);
    play("expect \"5/5\"\ndrag 500,450 150,450\nwait 0.5\nexpect zhf_aldric.png\ntap onButtonOK");
    // The team is sent in the order of the list, so the hero moved to slot 40 now comes last, and
    // the sixth place stays empty.
    EXPECT_THAT(playerData().GetFightHero(), ElementsAre(team[1], team[2], team[3], team[4], team[0], nullptr));
}

TEST_F(ChoiceScreens, ADefenderBeyondAGapStaysInTheDefence) {
    play("tap onNavg5\nuntil mLayerPVP");
    const SelfWoodData& grove = woodsData().own;
    // Both ids are noted before the swap and before OK rewrites the defence. The hero moved to
    // slot 40 is expected second, with the guardian after the heroes.
    const X_GUID first = grove.defenders[2]->GetGUID();
    const X_GUID second = grove.defenders[0]->GetGUID();
    ownPlayer().SwapHero(grove.defenders[2]->GetPos(), kHeroList, 40, kHeroList);
    play("tap onButtonHeroChange\nexpect \"3/6\"\ntap onButtonOK");
    EXPECT_THAT(grove.defenderGuids, ElementsAre(second, first, grove.guardian->GetGUID(), kNoGuid, kNoGuid, kNoGuid));
}

TEST_F(ChoiceScreens, DefendersCannotJoinTheTeamAndAnEmptyTeamCannotBeSent) {
    defendWith({4, 5});
    open(GAME_EVENT_HEROFIGHTCHOOSE_SHOW);
    // The first tap takes a hero out of the team, from 5 to 4. As a defender of the grove that
    // hero can no longer be tapped to come back, while one who is free still can.
    play("tap zhf_maribel.png\nexpect \"4/5\"");
    EXPECT_TRUE(canTap("zhf_sylwen.png"));
    EXPECT_FALSE(canTap("zhf_orrin.png"));
    EXPECT_FALSE(canTap("zhf_maribel.png"));

    play("tap zhf_aldric.png\ntap zhf_takeshi.png\ntap zhf_ursolf.png\ntap zhf_talon.png\nexpect \"0/5\"");
    EXPECT_FALSE(canTap("onButtonOK"));
}

TEST_F(ChoiceScreens, TheGuardianTakesOneOfTheSixPlacesOfTheDefence) {
    // Four heroes and the guardian make the 5 of 6 expected below, so one more hero fills the
    // defence.
    defendWith({5, 6, 7, 11});
    ownPlayer().SwapHero(11, kHeroList, 40, kHeroList);
    open(GAME_EVENT_HEROWOODFIGHTCHOOSE_SHOW);
    play("expect HeroWoodFightChooseUI\nexpect \"5/6\"");
    EXPECT_FALSE(canTap("zhf_aldric.png"));

    // At 6 of 6 a hero who is not chosen can no longer be tapped. Taking one out brings the count
    // back to 5 and opens the place again.
    play("tap zhf_nix.png\nexpect \"6/6\"\ndrag 500,450 150,450\nwait 0.5");
    EXPECT_FALSE(canTap("zhf_cassian.png"));
    play("tap zhf_pyrrhax.png\nexpect \"5/6\"");
    EXPECT_TRUE(canTap("zhf_cassian.png"));
}

TEST_F(ChoiceScreens, ASecondRelicOfOneKindIsRefusedByName) {
    constexpr int kAldricsSword = 10'000'103;
    // The same kind of item under an id of its own, so the screen has to compare kinds and not ids
    // to refuse it.
    Item* twin = objectManager().CreateItem(kAldricsSword, X_GUID(900));
    bagData().AddItemToBag(200, kEquipBag, twin, true);
    open(GAME_EVENT_HERO_EQUI_SHOW, ownPlayer().getHero(0));
    play(concat("tap gear_1_3.png#2\nexpect \"only one ", twin->GetName(), "\"\ntap n_dailog_ok.png\nexpect \"4/6\""));
}

TEST_F(ChoiceScreens, WithoutSparePointsAHeavyPieceLeadsToTheTraining) {
    playerData().freeBearPoints = 0;
    // The hero may carry 10 but already wears 28. Taking off the first piece leaves 18, still too
    // much, so the next piece is refused. With no spare points to raise the limit, the dialog
    // leads on to the training.
    ownPlayer().getHero(0)->SetBearPoint(10);
    open(GAME_EVENT_HERO_EQUI_SHOW, ownPlayer().getHero(0));
    play(R"(expect "Load:28/10"
            tap gear_1_3.png
            expect "Load:18/10"
            expect "3/6"
            tap gear_5_1.png
            expect "Go and train"
            tap n_dailog_ok.png
            expect onButtonBear)");
}

TEST_F(ChoiceScreens, PiecesTooHeavyToWearAreDimmedWithoutTheirFrames) {
    ownPlayer().getHero(0)->SetBearPoint(10);
    open(GAME_EVENT_HERO_EQUI_SHOW, ownPlayer().getHero(0));
    const BaseView* front = UISystem::GetSingleton()->getCurrentHanlerUi()->view();
    // Each also passes on an empty list, so the test first demands that at least one dimmed piece
    // was found.
    EXPECT_THAT(tintsOfMarksOn({"equipmentBK.png"}, palette::kDimmed, *front),
                AllOf(Not(IsEmpty()), Each(palette::kWhite)));
}

TEST_F(ChoiceScreens, TicksOnPiecesThatAreGoneAreNotSentAsTakingThemOff) {
    ObjectHero* hero = ownPlayer().getHero(0);
    open(GAME_EVENT_HERO_EQUI_SHOW, hero);
    play("tap gear_2_3.png");
    // Empties the bag behind the open screen, so the tick set just before now belongs to a piece
    // that no longer exists.
    for (int slot = 0; slot < bagData().GetBagSize(kEquipBag); ++slot) bagData().DelItemFromBag(slot, kEquipBag, true);
    play(R"(tap n_dailog_ok.png
            tap gear_5_1.png
            tap onButtonOK
            expect "0/6"
            tap onButtonOK
            expect not HeroEquipUI)");
}

TEST_F(ChoiceScreens, PointsStopAtTheHerosLimitAndAtTheLastFreeOne) {
    ObjectHero* strongest = ownPlayer().getHero(11);
    // One point below the limit of 165 with 2 points to spare: the first plus reaches 165, the
    // second is refused, and 1 point is left.
    strongest->SetBearPoint(strongest->GetMaxBearPoint() - 1);
    playerData().freeBearPoints = 2;
    open(GAME_EVENT_LOADDISTRIBUTE_SHOW);
    const std::string firstPlus = "tap 506,734\n";
    const std::string secondPlus = "tap 506,571\n";
    const std::string secondMinus = "tap 378,571\n";
    play(firstPlus + firstPlus + "expect \"165 / 165\"\nexpect \"Points left: 1\"");
    // The second hero takes the last point, from 80 to 81, and the next tap finds none left. With
    // nothing to give out, the plus buttons can no longer be tapped.
    play(secondPlus + secondPlus + "expect \"81 / 133\"\nexpect \"Points left: 0\"");
    EXPECT_FALSE(canTap("n_add_button.png"));
    // Only the point added on this screen can be taken back: the first minus returns to 80 and the
    // second changes nothing. The point set free is no use to the first hero, who is already at
    // the limit.
    play(secondMinus + secondMinus + firstPlus + "expect \"80 / 133\"\nexpect \"Points left: 1\"");

    // The first hero vanishes while the screen still lists it. The other hero's point must be
    // saved all the same.
    ownPlayer().Del_Hero(11, kHeroList, true);
    play(secondPlus + "tap onButtonOK");
    EXPECT_EQ(ownPlayer().getHero(3)->GetBearPoint(), 81);
    EXPECT_EQ(playerData().freeBearPoints, 39);
}

TEST_F(ChoiceScreens, BooksAreChosenByTheCopyUpToFive) {
    // The veteran has four of the first kind and three of the second.
    BookChoice choice(std::vector<ItemCommon*>{});
    ItemCommon* primer = choice.bookAt(0);
    ItemCommon* manual = choice.bookAt(4);
    // Entries 0 to 3 are copies of the primer and 4 to 6 of the manual. The first five toggles
    // fill the choice in the order they were made, and the sixth, entry 4, is turned away.
    for (const std::size_t entry : {3, 5, 1, 0, 6, 4}) choice.toggle(entry);
    EXPECT_THAT(livingIn(choice.books()), ElementsAre(primer, manual, primer, primer, manual));

    // With two primers left, the entries are 0 and 1 for the primer and 2 to 4 for the manual. Of
    // the five books handed over, the third primer finds no copy, so two of each remain and entry
    // 4 is free.
    primer->SetCount(2);
    const BookChoice again(livingIn(choice.books()));
    EXPECT_THAT(livingIn(again.books()), ElementsAre(primer, manual, primer, manual));
    EXPECT_TRUE(again.isChosen(3));
    EXPECT_FALSE(again.isChosen(4));

    // Entry 0 was the fourth to be chosen, yet it is the first primer in the order that goes. The
    // copies are alike, so only the number of primers and the state of each entry matter.
    choice.toggle(0);
    EXPECT_THAT(livingIn(choice.books()), ElementsAre(manual, primer, primer, manual));
    EXPECT_TRUE(choice.isChosen(3));
    EXPECT_FALSE(choice.isChosen(0));
}

TEST_F(ChoiceScreens, ASkillWaitsForItsHerosLevelAndOnlyOwnHeroesStudy) {
    ObjectHero* nix = ownPlayer().getHeroWithTableid(kNix);
    // The next table id puts the skill one step higher, to a point where going on demands hero
    // level 8.
    nix->SetSkill(0, nix->GetSkill(0)->GetTableId() + 1);
    open(GAME_EVENT_SKILLINSPECT_SHOW, nix);
    play("tap onButtonUpgrade\nexpect \"must reach level 8\"\ntap n_dailog_ok.png");

    open(GAME_EVENT_SKILLINSPECT_SHOW, objectManager().FindFakeHero(kNix + 1));
    play("tap mSkillButton1\nexpect not SkillUpgradeEquiUI");
    EXPECT_FALSE(canTap("onButtonUpgrade"));
}

TEST_F(ChoiceScreens, ASkillAndItsBooksMayGoWhileTheyAreBeingChosen) {
    ObjectHero* hero = ownPlayer().getHero(0);
    open(GAME_EVENT_SKILLINSPECT_SHOW, hero);
    play("tap mSkillButton1\ntap n_choose_bg.png#1");
    // Removes every book while one is already chosen. The taps, the scrolling and OK that follow
    // must all get by without them.
    for (int slot = 0; slot < bagData().GetBagSize(kItemBag); ++slot) bagData().DelItemFromBag(slot, kItemBag, true);
    play("tap n_choose_bg.png#2\ndrag 250,260 250,800\nwait 1\ntap onButtonOK\nexpect skill_up_tip.png");

    play("tap mSkillButton1\nexpect not n_choose_bg.png\nexpect n_skill_go_4.png");
    // Takes the skill itself away under the open screen. From here on the buttons that need it
    // must do nothing, and returning must still work.
    hero->SetSkill(0, -1);
    play(R"(tap onButtonOK
            tap mSkillButton1
            expect not SkillUpgradeEquiUI
            tap onButtonUpgrade
            tap onButtonReturn
            expect not SkillInspectUI)");
}

TEST_F(ChoiceScreens, AScreenWithoutItsHeroIsHarmlessAndCloses) {
    const std::pair<GAME_EVENT_ID, const char*> cases[] = {
        {GAME_EVENT_HEROFIGHTCHOOSE_SHOW, "tap 172,720\ntap onButtonOK"},
        {GAME_EVENT_HERO_EQUI_SHOW, "tap 142,665\ntap onButtonChange\ntap mRecmt0\ntap onButtonOK"},
        {GAME_EVENT_SKILLINSPECT_SHOW, "tap mSkillButton1\ntap onButtonUpgrade\ntap onButtonReturn"},
    };
    int slot = 0;
    for (const auto& [screen, taps] : cases) {
        // Each screen is tried twice: once with a hero who is deleted after it has opened, and
        // once with none selected from the start.
        for (const bool selected : {true, false}) {
            open(screen, selected ? ownPlayer().getHero(slot) : nullptr);
            // The slot moves on only after a deletion, so each screen's first try begins with a
            // hero who still exists.
            if (selected) ownPlayer().Del_Hero(slot++, kHeroList, true);
            play(concat(taps, "\nwait 3"));
            EXPECT_TRUE(UISystem::GetSingleton()->isMain()) << taps;
        }
    }
}

}  // namespace
