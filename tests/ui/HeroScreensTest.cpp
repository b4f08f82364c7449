/*
 * Drives the hero screens of a running game and checks what they show, select and send. A test
 * prepares the shared data objects first, then calls open, which stores the selected hero in the
 * data pool and pushes the event that shows a screen. Scripts given to play tap, drag and wait,
 * and the outcome is read from their expectations, from the sprites and labels of the running
 * scene, or from the data itself. Several tests change the data behind a screen that is already
 * open, so the order of opening, changing and tapping is what they test. ExperienceChoice is also
 * tested directly, without its screen.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/platform/SdkHandler.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/object/PlayerData.h"
#include "data/rules/GameHelper.h"
#include "engine/base/Log.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/Palette.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/VeteranTest.h"
#include "ui/hero/ExperienceChoice.h"

namespace {

using engine::concat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto kBag = EM_ITEM_CONTAINER_TYPE::ItemBag;
constexpr auto kHeroList = EM_HERO_CONTAINER_TYPE::HeroList;
// Table id of the card that addBestCards puts into the bag; the upgrade screen shows it as
// item_card4.png.
constexpr int kBestCard = 12'020'004;

// The lit one of the page dots, counted from the left, and how many dots it stands among.
using LitDot = std::pair<std::size_t, std::size_t>;
// Unless exactly one dot is lit, the result is {0, 0}, which no real row of dots can give, since
// its total is at least 1. With three unlit dots to the left of the lit one and 18 to its right,
// the result is {3, 22}.
LitDot litDot() {
    const std::vector<const engine::Sprite*> lit = visibleSprites("n_page_selected.png");
    if (lit.size() != 1) return {0, 0};
    LitDot dot{0, 1};
    for (const engine::Sprite* other : visibleSprites("n_page_unselect.png")) {
        // Dots under another parent belong to another row and must not be counted.
        if (other->parent() != lit.front()->parent()) continue;
        ++dot.second;
        if (other->position().x < lit.front()->position().x) ++dot.first;
    }
    return dot;
}

// The green figures that stand on their own, such as the skills' levels, leaving out the values' bonuses.
void collectGreenFigures(const engine::Node& node, std::vector<std::string>& found) {
    // A hidden node hides its whole branch, so the walk stops here instead of reading labels that
    // nobody sees.
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const engine::BitmapLabel*>(&node);
    if (label && label->fontFile() == "n_largeGreen.fnt" && !label->text().starts_with('+')) {
        found.push_back(label->text());
    }
    for (const auto& child : node.children()) collectGreenFigures(*child, found);
}

// The figures come in the order of the scene's tree, a parent before its children.
// ASkillSlotThatEmptiesShowsNoLevel relies on this order to tell the first skill's level from the
// second's.
std::vector<std::string> greenFigures() {
    std::vector<std::string> found;
    collectGreenFigures(*engine::Director::instance().runningScene(), found);
    return found;
}

class HeroScreens : public VeteranTest {
protected:
    // The hero is stored before the event is pushed, so the selection is in place when the screen
    // opens. A null hero replaces an earlier selection too, which is how a screen is opened
    // without one.
    void open(GAME_EVENT_ID screen, ObjectHero* hero) {
        dataPool().m_pSelectHero = hero;
        pushEvent(screen);
        play("wait 0.3");
    }

    // Returns the stack itself, so that a test can compare it with the items named in a request.
    // The slot is chosen by the caller and can later be given to DelItemFromBag.
    static Item* addBestCards(int slot, int count) {
        Item* stack = objectManager().CreateItem(kBestCard);
        stack->SetCount(count);
        bagData().AddItemToBag(slot, kBag, stack, true);
        return stack;
    }

    // As the tutorial does when it reaches a step of the screen in front.
    static void guideTo(GuideStep step) {
        UI* screen = UISystem::GetSingleton()->getCurrentHanlerUi();
        screen->setGuideStep(step);
        screen->UpData();
    }
};

// Starts at level 10 with 5 points and a cap of 13. Filling the starting level exactly leaves a
// full bar at level 10, and one point more gives level 11 with 1. Filling level 11 exactly as well
// gives level 12 with 0. At the cap the bar is shown full, and further experience changes nothing.
TEST_F(HeroScreens, ExperienceRunsThroughLevelsUpToTheCap) {
    using Progress = ExperienceChoice::Progress;
    const auto exp = GameHelper::GetHeroExpByLevel;
    const int missing = exp(10) - 5;
    // What is left of level 10 and the whole of levels 11 and 12: the smallest amount that reaches
    // level 13.
    const int toCap = missing + exp(11) + exp(12);
    const std::pair<int, Progress> cases[] = {
        {0, {10, 5}},
        {missing, {10, exp(10)}},
        {missing + 1, {11, 1}},
        {missing + exp(11), {12, 0}},
        {toCap - 1, {12, exp(12) - 1}},
        {toCap, {13, exp(13)}},
        {toCap * 9, {13, exp(13)}},
    };
    for (const auto& [added, expected] : cases) {
        EXPECT_EQ(ExperienceChoice::getTotalExp({10, 5}, added, 13), expected) << added;
    }
}

TEST_F(HeroScreens, CardsOfOneKindAreChargedToTheirOwnStacks) {
    // The veteran's single card of this kind is entry 0.
    Item* first = addBestCards(100, 3);
    Item* second = addBestCards(101, 2);
    ExperienceChoice choice(*ownPlayer().getHeroWithTableid(6));
    // Entries number single cards, not stacks: 1 to 3 are the first stack's and 4 and 5 the
    // second's. Entry 3 is picked last on purpose, so that the first stack is used again after the
    // second.
    for (const std::size_t entry : {1, 2, 4, 3}) ASSERT_TRUE(choice.toggle(entry));
    // Neighbouring picks from one stack are merged and the order of picking is kept, so entries 1,
    // 2, 4, 3 become 2 of first, 1 of second and 1 of first.
    EXPECT_THAT(choice.request().items, ElementsAre(first, second, first));
    EXPECT_THAT(choice.request().counts, ElementsAre(2, 1, 1));

    // Without the second stack its pick drops out, and the two runs of the first stack become
    // neighbours and merge into one of 3.
    bagData().DelItemFromBag(101, kBag, true);
    EXPECT_THAT(choice.request().items, ElementsAre(first));
    EXPECT_THAT(choice.request().counts, ElementsAre(3));
}

TEST_F(HeroScreens, PicksOutlastPagesThatAreDroppedAndBuiltAgain) {
    addBestCards(100, 200);
    open(GAME_EVENT_HEROUPGRADE_SHOW, ownPlayer().getHero(0));
    EXPECT_EQ(litDot(), LitDot(0, 22));
    play("tap item_card4.png#3");
    // Each drag to the left turns one page, so three of them light the dot with index 3.
    for (int turn = 0; turn < 3; ++turn) play("drag 500,350 150,350\nwait 0.3");
    EXPECT_EQ(litDot(), LitDot(3, 22));
    // The other card pictures are expected as well, so that the missing check mark can't come from
    // an empty page.
    play("expect item_card4.png\nexpect not check.png");
    for (int turn = 0; turn < 3; ++turn) play("drag 150,350 500,350\nwait 0.3");
    play("expect check.png");
}

TEST_F(HeroScreens, ConfirmedCardsLeaveNoExperiencePendingUntilTheAnswer) {
    ObjectHero* hero = ownPlayer().getHero(0);
    const auto card = [](int tableId) { return findRow(TableId::CommonItem, tableId).integer(CommonItem::Exp); };
    // Uses the same calculation and the same cap, relative to the player's level, as the expected
    // text needs, so the test doesn't depend on the hero's exact level.
    const auto levelAfter = [hero](int exp) {
        return ExperienceChoice::getTotalExp({hero->GetLevel(), hero->GetExp()}, exp,
                                             playerData().GetLevel() + ObjectHero::kLevelsAbovePlayer)
            .level;
    };
    const int smallest = card(12'020'001);
    // The two levels must differ, or the text below would look the same whether or not the sent
    // card was still counted.
    ASSERT_NE(levelAfter(smallest), levelAfter(smallest + card(kBestCard)));

    open(GAME_EVENT_HEROUPGRADE_SHOW, hero);
    play("tap item_card4.png");
    // Every batch of frames is emptied from here on, so the confirmation gets no answer and the
    // hero keeps the old level and experience for the rest of the test.
    server().filterFrames([](std::vector<std::uint8_t>& frames) { frames.clear(); });
    play("tap onButtonConfirm\ntap item_card1.png");
    // The leading space keeps a level such as 5 from matching the end of 45.
    const std::string shown = concat(" ", levelAfter(smallest), " ", hero->GetName());
    EXPECT_THAT(play("texts"), HasSubstr(shown));

    // Nor does putting back a card that was sent take any off, nor picking it again add it twice.
    ExperienceChoice choice(*hero);
    ASSERT_TRUE(choice.toggle(0));
    choice.markSent();
    const ExperienceChoice::Progress start{hero->GetLevel(), hero->GetExp()};
    // The first turn puts the sent card back and the second picks it again. Both must predict the
    // hero's present state.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(choice.toggle(0));
        EXPECT_EQ(choice.prediction(), start) << turn;
    }
}

TEST_F(HeroScreens, AnotherPlayersHeroesAreAllListedDespiteGaps) {
    auto* rival = objectManager().create<ObjectPlayer>(X_GUID(700));
    rival->SetHeroVectorSize(9, kHeroList);
    // The five heroes go into slots 4 to 8 of 9, so the list begins with four empty slots. A
    // screen that stopped at the first gap would show nobody.
    for (int kind = 1; kind <= 5; ++kind) {
        auto* hero = objectManager().create<ObjectHero>(X_GUID(700 + kind));
        hero->SetTableID(kind);
        rival->Add_Hero(kind + 3, kHeroList, hero, false);
    }
    dataPool().m_pOtherPlayer = rival;
    open(GAME_EVENT_OTHERHEROINFO_SHOW, nullptr);
    play(R"(expect "Aldric"
            expect not "At Lv. 6"
            tap onButtonRight
            tap zhf_borgrim.png
            expect "Borgrim"
            expect not "Aldric")");

    // The player map is cleaned while the screen is still open. It must take further taps and
    // close by its own button.
    objectManager().cleanPlayerMap();
    play("tap zhf_borgrim.png\ntap mSkillPos1\ntap onButtonReturn\nexpect not OtherHeroInfoUI");
}

// Opens each of four screens twice: once with no hero at all, and once with a hero who is deleted
// while the screen is up. The last tap of each script is the one that has to close the screen.
TEST_F(HeroScreens, AScreenWithoutItsHeroIsHarmlessAndCloses) {
    struct Case {
        GAME_EVENT_ID show;
        const char* screen;
        const char* taps;
    };
    const Case cases[] = {
        {GAME_EVENT_HEROINFO_SHOW, "HeroInfoUI", "tap 90,778\ntap 96,335\ntap onButtonClose"},
        {GAME_EVENT_HEROUPGRADE_SHOW, "HeroUpgradeUI", "tap 134,406\ntap onButtonConfirm\ntap onButtonCancel"},
        {GAME_EVENT_HEROEVOLVE_SHOW, "HeroEvolveUI", "tap onButtonStartEvolve\ntap onButtonReturn"},
        {GAME_EVENT_OTHERHEROINFO_SHOW, "OtherHeroInfoUI", "tap onButtonLeft\ntap onButtonRight\ntap onButtonReturn"},
    };
    int slot = 0;
    for (const Case& each : cases) {
        for (const bool selected : {false, true}) {
            open(each.show, selected ? ownPlayer().getHero(slot) : nullptr);
            // The slot advances only when a hero is deleted, so the four screens use up the heroes
            // in slots 0 to 3, one each.
            if (selected) ownPlayer().Del_Hero(slot++, kHeroList, true);
            play(concat("expect ", each.screen, "\n", each.taps, "\nexpect not ", each.screen));
            EXPECT_TRUE(UISystem::GetSingleton()->isMain()) << each.screen;
        }
    }
}

TEST_F(HeroScreens, ARedrawWithoutAHeroKeepsTheHeroShownAndItsButtons) {
    ObjectHero* hero = ownPlayer().getHero(0);
    open(GAME_EVENT_HEROINFO_SHOW, hero);
    // Clears the selection but not the screen. After the update the name must still be there, and
    // the promote button must put the same hero back into the data pool before the next screen
    // needs it.
    dataPool().m_pSelectHero = nullptr;
    pushEvent(GAME_EVENT_HEROINFO_UPDATA);
    play(concat("wait 0.3\nexpect \"", hero->GetName(), "\"\ntap onButtonHeroPromote\nexpect HeroUpgradeUI"));
    EXPECT_EQ(dataPool().m_pSelectHero, hero);
}

TEST_F(HeroScreens, AListedHeroWhoIsGoneOpensNothing) {
    open(GAME_EVENT_TEAMLIST_SHOW, nullptr);
    // Deleted after the list is drawn, so the row with its head and buttons is still there to be
    // tapped.
    ownPlayer().Del_Hero(0, kHeroList, true);
    play("tap zhf_aldric.png\ntap upgradeText.png#1\ntap main_jinhua.png#1");
    EXPECT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi()->className(), "TeamListUI");

    open(GAME_EVENT_HEROBOOK_SHOW, nullptr);
    ownPlayer().Del_Hero(1, kHeroList, true);
    play("tap zhf_takeshi.png\nexpect not HeroInfoUI");

    open(GAME_EVENT_RECRUIT_SHOW, nullptr);
    ownPlayer().Del_Hero(0, EM_HERO_CONTAINER_TYPE::RecruitOffers, true);
    play("tap onButtonRecruit1\nwait 2\nexpect \"Recruit? Cost: 0\"");
}

TEST_F(HeroScreens, AHeadsBaseStaysBrightWhenTheHeadIsDimmed) {
    // The matcher Each also accepts an empty list, so a picture that isn't on screen passes. The
    // loop over six hero colors below needs this, as not every color has to be present.
    const auto expectBright = [](std::string_view picture) {
        std::vector<engine::Color> tints;
        for (const engine::Sprite* sprite : visibleSprites(picture)) tints.push_back(drawnTint(*sprite));
        EXPECT_THAT(tints, testing::Each(palette::kWhite)) << picture;
    };
    // Unlike expectBright, this demands that the head is visible, and then looks at the first
    // sprite that shows it.
    const auto expectDimmed = [](std::string_view head) {
        ASSERT_FALSE(visibleSprites(head).empty()) << head;
        EXPECT_EQ(drawnTint(*visibleSprites(head).front()), palette::kDimmed) << head;
    };

    // The book dims a hero who has yet to join, frame and all.
    open(GAME_EVENT_HEROBOOK_SHOW, nullptr);
    play("drag 500,450 150,450\nwait 0.5");
    expectDimmed("zhf_tansy.png");
    expectBright("n_pos_back_.png");

    // The battle team is full, so the heroes outside it are dimmed, but not their frames.
    play("tap onNavg1\nuntil MainPageUI\ntap mPos6\nuntil HeroFightChooseUI");
    const std::vector<ObjectHero*> heroes = ownPlayer().getHeroes();
    const auto idle =
        std::ranges::find_if(heroes, [](const ObjectHero* hero) { return !ownPlayer().HeroIsBattle(hero); });
    // The iterator is dereferenced next, so the test has to stop here if every hero is in the
    // battle team.
    ASSERT_NE(idle, heroes.end());
    expectDimmed((*idle)->GetHeadIcon());
    expectBright("n_pos_back_.png");
    for (int color = 1; color <= 6; ++color) expectBright(GameHelper::GetHeroColorById(color));
}

TEST_F(HeroScreens, SomeListsShowHeadsWithoutABase) {
    open(GAME_EVENT_LOADDISTRIBUTE_SHOW, nullptr);
    // The head is expected first, since a missing base says something only once heads are shown.
    play("expect zhf_pyrrhax.png\nexpect not n_pos_back_.png");

    play(R"(tap onNavg6
            until RankListUI
            drag 200,750 200,10
            drag 200,750 200,10
            wait 1
            tap HeroInfoText.png
            until OtherHeroInfoUI
            expect not n_pos_back_.png)");
}

TEST_F(HeroScreens, ASkillSlotThatEmptiesShowsNoLevel) {
    ObjectHero* hero = ownPlayer().getHero(0);
    // Below this level the second slot might show no figure, and the count of two would fail for
    // the wrong reason.
    ASSERT_GE(hero->GetLevel(), ObjectHero::kSecondSkillLevel);
    open(GAME_EVENT_HEROINFO_SHOW, hero);
    const std::vector<std::string> levels = greenFigures();
    ASSERT_EQ(levels.size(), 2U);

    // Emptying the slot changes the data alone. The update event makes the screen draw it, and the
    // second figure must then be gone instead of keeping its old text.
    hero->SetSkill(1, -1);
    pushEvent(GAME_EVENT_HEROINFO_UPDATA);
    play("wait 0.3");
    EXPECT_THAT(greenFigures(), ElementsAre(levels.front()));
}

TEST_F(HeroScreens, OnlyAnOwnHeroCanBeWorkedOn) {
    // A fake hero can be looked at and shared, but the promote button isn't among the targets, and
    // the tap at 90,778 must not lead away from the screen.
    open(GAME_EVENT_HEROINFO_SHOW, objectManager().FindFakeHero(7));
    EXPECT_THAT(play("targets"), Not(HasSubstr("onButtonHeroPromote")));
    play("tap 90,778\ntap onButtonShare");
    EXPECT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi()->className(), "HeroInfoUI");
    EXPECT_THAT(SdkHandler::shareInfo, HasSubstr("server 1, Practice. Ask for Rowan!"));
}

TEST_F(HeroScreens, TooFewCoinsBringAnOfferInPlaceOfARequest) {
    playerData().freeRefreshes = 0;
    playerData().paidRecruits = 1;
    // Exactly the price of a refresh: enough for the refresh question but too little for
    // recruiting. One coin less, further down, turns the refresh down too.
    playerData().coin = ObjectSelf::getFreshHeroMoney();
    play(R"(tap onNavg4
            tap onButtonRecruit1
            expect "You don't have enough Coins"
            tap cancelText.png
            tap onButtonFresh
            expect "Pay 200"
            tap cancelText.png)");
    --playerData().coin;
    play("tap onButtonFresh\nexpect \"You don't have enough Coins\"");
}

TEST_F(HeroScreens, TheTutorialsPickSurvivesItsNextStep) {
    open(GAME_EVENT_HEROUPGRADE_SHOW, ownPlayer().getHero(0));
    guideTo(GuideStep::PickExperienceItem);
    play("tap m_guide_mask.png");
    // This step updates the screen again. The card picked through the mask must survive that, or
    // the next tap would confirm an empty choice and the level would not rise to 46.
    guideTo(GuideStep::ConfirmHeroUpgrade);
    play("expect check.png\ntap m_guide_mask.png");
    EXPECT_EQ(ownPlayer().getHero(0)->GetLevel(), 46);
}

}  // namespace
