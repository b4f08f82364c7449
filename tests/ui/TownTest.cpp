/*
 * Checks the main page and what opens from it by running script lines through play and comparing
 * the outcome with the game's own data and with what is on screen. Several tests first set player
 * or mail data and then push an event, so that the page has to pick the change up. Where something
 * must happen while the finger is down, a test calls the touch dispatcher itself, because the drag
 * command presses and lifts in one go. The time limits in the scripts are part of what is checked.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/ConfigKey.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"
#include "data/social/MailData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "framework/Compose.h"
#include "framework/SceneManger.h"
#include "tests/support/VeteranTest.h"

namespace {

using Town = VeteranTest;

// An empty place gives an empty string instead of being skipped, so an index in the result is
// still the number of the place.
std::vector<std::string> teamHeads() {
    std::vector<std::string> heads;
    for (const ObjectHero* hero : playerData().GetFightHero()) heads.push_back(hero ? hero->GetHeadIcon() : "");
    return heads;
}

// The local list is rearranged by hand in step with the drags and serves as the expected order.
// Places are named from one and indexed from zero, so mPos6 is team[5].
TEST_F(Town, TheServerKeepsATeamRearrangedByDragging) {
    std::vector<std::string> team = teamHeads();
    play("drag " + team[0] + " " + team[1]);
    std::swap(team[0], team[1]);
    play("drag " + team[2] + " mPos6");
    std::swap(team[2], team[5]);
    // Beside every place.
    play("drag " + team[3] + " 320,720");
    EXPECT_EQ(teamHeads(), team);

    // The restart ends the game and the practice server, so the second comparison only holds if
    // the new order was stored and comes back with the login.
    play("restart");
    logIn();
    EXPECT_EQ(teamHeads(), team);
}

TEST_F(Town, ADragOutlastsARedraw) {
    std::vector<std::string> team = teamHeads();
    auto& finger = engine::TouchDispatcher::instance();
    const engine::Point first = windowAt(0.22f, 0.51f);
    const engine::Point last = windowAt(0.78f, 0.365f);
    finger.touchBegan(first);
    finger.touchMoved(windowAt(0.5f, 0.7f));
    // Sent at once and between two moves, so that the page is redrawn while a head hangs on the
    // finger. The drag must still end as a swap of the first and the sixth place.
    pushEventNow(GAME_EVENT_MAINPAGE_UPDATA);
    finger.touchMoved(last);
    finger.touchEnded(last);
    play("wait 0.5");
    std::swap(team[0], team[5]);
    EXPECT_EQ(teamHeads(), team);

    // A head whose touch was cancelled is put back.
    finger.touchBegan(last);
    finger.touchMoved(windowAt(0.5f, 0.7f));
    finger.touchCancelled();
    pushEventNow(GAME_EVENT_MAINPAGE_UPDATA);
    play("tap mPos6\nexpect HeroInfoUI");
}

// The level of 45 shows that the login has filled in the player, so the flag is read from loaded
// data and not from an untouched default.
TEST_F(Town, LoggingInIsNoRiseInLevel) {
    EXPECT_EQ(playerData().GetLevel(), 45);
    EXPECT_FALSE(playerData().levelUpPending);
}

TEST_F(Town, TheStatusBarCountsDownWhatTheServerLastSent) {
    // The timer holds the seconds gone out of 300. At 0 the bar shows 00:05:00, at 299 one second
    // is left, and at 400, which is past the end, it stays at one second instead of going below
    // zero. At 3000 no such countdown may be shown.
    const std::pair<int, std::string> cases[] = {{0, "expect \"00:05:00\""},
                                                 {299, "expect \"00:00:01\""},
                                                 {400, "expect \"00:00:01\""},
                                                 {3000, "expect not \"00:0\""}};
    for (const auto& [timer, check] : cases) {
        playerData().actionPointTimer = timer;
        play("wait 1.1\n" + check);
    }
}

TEST_F(Town, TheMailIconBlinksOnlyWhileMailIsWaiting) {
    mailData().setNotifyMail(true);
    pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
    play("until get_message3.png 12");
    mailData().setNotifyMail(false);
    pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
    // The wait is about three frames long, so the icon has to return to its resting picture
    // promptly.
    play("wait 0.05\nexpect get_message0.png\nexpect not get_message3.png\nexpect not m_guide_mask.png");
}

TEST_F(Town, PlacesAboveThePlayersLevelStayClosed) {
    playerData().SetLevel(0);
    const std::tuple<std::string, Text, ConfigKey> gates[] = {
        {"onNavg3", Text::ActivitiesLocked, ConfigKey::ActivityLevel},
        {"onNavg5", Text::HeroBaseLocked, ConfigKey::HeroBaseLevel},
        {"onNavg6", Text::ArenaLocked, ConfigKey::ArenaLevel}};
    // Level 0 is below the gates, so a tap must leave the main page up and show the refusal. The
    // level named in it is read from the configuration, so the check follows the table.
    for (const auto& [button, refusal, level] : gates) {
        play("tap " + button + "\nexpect MainPageUI\nexpect \"" + langText(refusal, configValue(level)) + '"');
    }
}

TEST_F(Town, NoticesRollInTurnAndOnlyOverTheMainPage) {
    // The first notice must be gone once the second is up, the user info screen must hide the
    // second, and after onNavg1 the third must come within a second. The last line waits for the
    // queue to run out.
    pushEvent(GAME_EVENT_NOTICE_UPDATA, {"First notice", "Second notice", "Third notice"});
    play(R"(until "First notice" 1
            until "Second notice" 20
            expect not "First notice"
            tap onButtonUserInfo
            expect not "Second notice"
            tap onNavg1
            until "Third notice" 1
            until not "Third notice" 20)");
}

TEST_F(Town, TipsLeaveNothingBehind) {
    const auto& nodes = SceneManger::GetSingleton()->GetCurrentScene()->children();
    const std::size_t before = nodes.size();
    showTip("One tip");
    showTip("Another tip");
    showConnectingTip();
    play(R"(wait 0.5
            expect "One tip"
            expect "Another tip"
            expect connect_back.png
            wait 1)");
    // The expectations in the script prove that the tips were up after half a second. One second
    // later the scene must have as many children as before.
    EXPECT_EQ(nodes.size(), before);
}

TEST_F(Town, ANewLevelShowsHowFarHeroesMayRise) {
    // The cap is the level plus five, but at most 75: 2 gives 7, 69 gives 74, 70 gives 75, and 90
    // still gives 75.
    for (const auto& [level, cap] : {std::pair<std::int16_t, int>{2, 7}, {69, 74}, {70, 75}, {90, 75}}) {
        playerData().SetLevel(level);
        pushEvent(GAME_EVNET_LVL_UPGRADE_SHOW);
        // The texts command prints one text to a line. The newline put in front lets the first
        // line match as well, and those around the numbers keep a level of 2 from matching the end
        // of 12.
        const std::string texts = "\n" + play("wait 0.1\ntexts");
        EXPECT_NE(texts.find(engine::concat('\n', level, "\nHeroes can now reach level\n", cap, '\n')),
                  std::string::npos)
            << texts;
    }
    // No bar of its own: the tavern is the way on, and it takes the news away.
    EXPECT_EQ(play("targets").find("onNavg"), std::string::npos);
    play("tap onButtonRecruitHero\nuntil HeroRecruitUI\nexpect not UserUpgradeUI");
}

TEST_F(Town, EnergyIsRefusedForTheFirstReasonThatHolds) {
    struct Case {
        int purchases;
        std::string tip;
    };
    play("tap onButtonUserInfo");
    playerData().coin = 199;
    // The coins stay too few throughout, so the cases show the order of the checks: the daily
    // limit comes before the level, and the level before the coins.
    for (const Case& each : {Case{100, "You can't buy more energy today."}, Case{99, "Level up to buy more energy."},
                             Case{0, "Not enough Coins."}}) {
        playerData().actionPointPurchases = each.purchases;
        play("tap onButtonPur\nexpect \"" + each.tip + "\"\nexpect not n_dailog_ok.png");
    }

    // Pushed directly, without the button, the same lack of coins is answered by a dialog that has
    // to be cancelled, not by a passing tip.
    pushEvent(GAME_EVENT_USER_INFO_BUY_ACTION);
    play(R"(until "You need more Coins to buy energy." 1
            tap cancelText.png
            tap onButtonClose
            expect not userInfoUI)");
}

}  // namespace
