/*
 * Checks tasks, the level list, the start of fights, jumps to places where items drop,
 * achievements and the tutorial's steps. Tests write coins, energy, tasks or guide steps into the
 * shared data objects, then tap through the screens or update them directly, and read the texts or
 * the data. The jumps and many checks go through whichever screen is in front at that moment, so a
 * script must have reached the right one first.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/progress/AchievementData.h"
#include "data/progress/CopySceneManager.h"
#include "data/progress/GuideData.h"
#include "data/progress/QuestData.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/dialog/ModalDialogView.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/VeteranTest.h"
#include "tools/drive/Stage.h"
#include "ui/activity/achievementUI.h"
#include "ui/element/DropJump.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The veteran has used up today's fights in the first of these, and has reached 12-4.
constexpr int kUsedUpLevel = 100002;
// Neither is open yet: one follows the last level reached, the other lies in the next chapter.
constexpr int kLevel12x5 = 101105;
constexpr int kLevel13x1 = 101201;

// Asks anew at each call. The reference stands for the screen in front at that time, so it should
// not be kept across a change of screen.
UI& frontScreen() {
    return *UISystem::GetSingleton()->getCurrentHanlerUi();
}

class Progress : public VeteranTest {
protected:
    // Prepares the jump, lets the game run briefly, and then makes it from the screen that is in
    // front by then. The place is taken by value, so both calls work on the same copy.
    void jumpTo(DropInfo place) {
        prepareDropJump(place);
        play("wait 0.1");
        GetEquip(place, frontScreen().view());
        play("wait 0.5");
    }
};

TEST_F(Progress, ATaskNamesOnlyItsFirstAwardInTheSpacingOfTheTexts) {
    using sample::Cell;
    // In the cells, -1 stands for no award of that kind. Each task offers two item counts, of
    // which the text must use the first.
    const auto task = [](int id, int coins, int energy, const char* items) {
        return sample::Line{
            id,
            {Cell(Mission::CopyScene, kLevel12x5), Cell(Mission::Icon, "n_pos_gray.png"), Cell(Mission::Coins, coins),
             Cell(Mission::ActionPoints, energy), Cell(Mission::Items, items), Cell(Mission::ItemCounts, "2|7")}};
    };
    constexpr int kLongNamedItem = 13'000'001;
    const std::string longName(600, 'n');
    sample::fillTable(TableId::QuestItem,
                      {{kLongNamedItem, {{QuestItem::Name, longName.c_str()}, {QuestItem::Icon, "n_pos_gray.png"}}}});
    // Task 1 has coins and energy and must name the coins alone. Task 2 falls back to energy, task
    // 3 to the first of its items with the count 2, and task 4 to the item with the long name.
    sample::fillTable(TableId::Mission, {task(1, 100, 5, "-1"), task(2, -1, 5, "-1"),
                                         task(3, -1, -1, "12040004|12040004"), task(4, -1, -1, "13000001")});
    const auto offer = [](std::initializer_list<int> ids) {
        // Drops the earlier tasks first, so the list holds just the given ids.
        questData().Release();
        for (const int id : ids) {
            const MissionData record{.id = id};
            questData().setServerData(&record);
        }
        pushEvent(GAME_EVENT_TASKINFO_UPDATA);
    };

    play("tap onButton5\nuntil taskInfoUI");
    offer({1, 2, 3});
    play("wait 0.1");
    // The spacing is part of the check: a space follows the colon for coins and energy, but not
    // for items.
    EXPECT_THAT(drive::Stage().texts(),
                IsSupersetOf({"Reward: Coins 100", "Reward: Energy 5", "Reward:Strength Tonic x2"}));
    offer({4});
    play("wait 0.1");
    // The text is cut at 511 characters: the 7 of the label and 504 of the name's 600.
    EXPECT_THAT(drive::Stage().texts(), Contains(("Reward:" + longName).substr(0, 511)));
}

TEST_F(Progress, TheListShowsTheChosenChapterAndFoldsItsDetails) {
    // The list opens on the level reached, with its story unfolded. A tap on that level folds it,
    // and a tap on another unfolds that one. Choosing Blackbog replaces the levels starting with
    // 12- by those starting with 11-, while the chapters stay listed.
    play(R"(tap onNavg2
            expect "Smoke rises"
            expect not "12-5"
            tap "12-4"
            expect not "Smoke rises"
            tap "12-2"
            expect "The road is no longer safe."
            tap "Sun Tomb"
            expect "12-2"
            drag "Deepways" "Glacier"
            tap "Blackbog"
            expect "11-"
            expect not "12-"
            expect "Webwood")");
}

TEST_F(Progress, AFightWithoutChallengesCostsCoins) {
    jumpTo({DROP_TYPE::Level, kUsedUpLevel});
    // The jump has chosen the level, so its price can be read here. One coin less must bring the
    // offer, and exactly this sum must start the fight.
    const int price = copySceneManager().chosenLevel->getRefreshCost();

    playerData().coin = price - 1;
    play("tap n_bat_cha_text.png\ntap n_dailog_ok.png\nexpect \"enough Coins\"");
    // The offer lies above the question that led to it.
    const auto& shown = UISystem::GetSingleton()->getCurrentHanlerUi()->view()->children();
    const auto offer =
        std::ranges::find_if(shown, [](const auto& node) { return dynamic_cast<ModalDialogView*>(&*node); });
    ASSERT_NE(offer, shown.end());
    EXPECT_EQ((*offer)->zOrder(), ModalDialogView::kZOrder + 1);
    play("tap cancelText.png");
    playerData().coin = price;
    play("tap n_bat_cha_text.png\ntap n_dailog_ok.png\nuntil BattleFieldUI");
}

TEST_F(Progress, AFightWithoutEnergyLeadsToWhereItIsSold) {
    playerData().actionPoints = 4;
    play("tap onNavg2\ntap n_bat_cha_text.png\nexpect \"enough energy\"\ntap n_dailog_ok.png\nuntil userInfoUI");
}

TEST_F(Progress, AJumpLeadsOnlyToOpenPlaces) {
    // Levels that exist but haven't been reached are answered with a message.
    for (const int level : {kLevel12x5, kLevel13x1}) {
        jumpTo({DROP_TYPE::Level, level});
        play("expect \"reached that level\"\ntap n_dailog_ok.png");
    }
    // An empty place, an unknown level and an unknown altar lead nowhere: the main page stays,
    // without any dialog.
    for (const DropInfo nowhere : {DropInfo{}, {DROP_TYPE::Level, 7}, {DROP_TYPE::Altar, 5}}) {
        jumpTo(nowhere);
        play("expect MainPageUI\nexpect not n_dailog_ok.png");
    }
    jumpTo({DROP_TYPE::Altar, 2});
    play("expect cheeseActivityUI");
    EXPECT_EQ(playerData().GetSacrificeID(), 2);
}

TEST_F(Progress, OnlyTheFeatsOwnStepFoldsTheirOpenGroup) {
    play("tap onButtonAchieveShow\ntap feats_journey.png");
    // The cast to a reference throws if another screen is in front, so the test can't go on with
    // the wrong one.
    const auto& feats = dynamic_cast<const achievementUI&>(frontScreen());
    ASSERT_TRUE(feats.openGroup);
    guideData().HandleTip(GuideStep::OpenAchievements);
    ASSERT_EQ(guideData().currentStep(), GuideStep::OpenAchievementGroup);
    // The event is handled at once, so the group can be checked on the next line. The same event
    // for the main page must leave the group open.
    pushEventNow(GAME_EVNET_GUIDE_SHOW, {"mainpage"});
    EXPECT_TRUE(feats.openGroup);
    pushEventNow(GAME_EVNET_GUIDE_SHOW, {"achievement"});
    EXPECT_FALSE(feats.openGroup);
}

TEST_F(Progress, TheTutorialStopsPointingAtAFeatThatIsGone) {
    play("tap onButtonAchieveShow\ntap feats_journey.png");
    frontScreen().setGuideStep(GuideStep::ClaimAchievement);
    frontScreen().UpData();
    play("expect n_guide_direction.png");

    // Removes the feats while the tutorial's step still points at one. The next update must drop
    // both the arrow and the rows.
    achievementData().Reset();
    frontScreen().UpData();
    play("expect not n_guide_direction.png\nexpect not n_achieve_runing.png");
}

}  // namespace
