#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/progress/AchievementData.h"
#include "data/progress/CopySceneManager.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "tests/support/VeteranTest.h"
#include "ui/element/DropJump.h"

namespace {

// The veteran has used up today's fights in the first of these, and has reached 12-4.
constexpr int kUsedUpLevel = 100002;
constexpr int kLevel12x5 = 101105;
constexpr int kLevel13x1 = 101201;

UI& frontScreen() {
    return *UISystem::GetSingleton()->getCurrentHanlerUi();
}

class Progress : public VeteranTest {
protected:
    void jumpTo(DropInfo place) {
        prepareDropJump(place);
        play("wait 0.1");
        GetEquip(place, frontScreen().view());
        play("wait 0.5");
    }
};

TEST_F(Progress, TheListShowsTheChosenChapterAndFoldsItsDetails) {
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
    const int price = copySceneManager().chosenLevel->getRefreshCost();

    playerData().coin = price - 1;
    play("tap n_bat_cha_text.png\ntap n_dailog_ok.png\nexpect \"enough coins\"\ntap cancelText.png");
    playerData().coin = price;
    play("tap n_bat_cha_text.png\ntap n_dailog_ok.png\nuntil BattleFieldUI");
}

TEST_F(Progress, AFightWithoutEnergyLeadsToWhereItIsSold) {
    playerData().actionPoints = 4;
    play("tap onNavg2\ntap n_bat_cha_text.png\nexpect \"enough energy\"\ntap n_dailog_ok.png\nuntil userInfoUI");
}

TEST_F(Progress, AJumpLeadsOnlyToOpenPlaces) {
    for (const int level : {kLevel12x5, kLevel13x1}) {
        jumpTo({DROP_TYPE::Level, level});
        play("expect \"reached that level\"\ntap n_dailog_ok.png");
    }
    for (const DropInfo nowhere : {DropInfo{}, {DROP_TYPE::Level, 7}, {DROP_TYPE::Altar, 5}}) {
        jumpTo(nowhere);
        play("expect MainPageUI\nexpect not n_dailog_ok.png");
    }
    jumpTo({DROP_TYPE::Altar, 2});
    play("expect cheeseActivityUI");
    EXPECT_EQ(playerData().GetSacrificeID(), 2);
}

TEST_F(Progress, TheTutorialStopsPointingAtAFeatThatIsGone) {
    play("tap onButtonAchieveShow\ntap feats_journey.png");
    frontScreen().setGuideStep(GuideStep::ClaimAchievement);
    frontScreen().UpData();
    play("expect n_guide_direction.png");

    achievementData().Reset();
    frontScreen().UpData();
    play("expect not n_guide_direction.png\nexpect \"claimed every feat\"");
}

}  // namespace
