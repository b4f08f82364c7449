/*
 * Cuts the connection on every listed screen and at several moments of a fight, and checks that
 * the game falls back to the login and that a new login gives a working main page.
 */
#include <gmock/gmock.h>

#include "tests/support/ScreenOpenings.h"
#include "tests/support/VeteranTest.h"

namespace {

class LostConnection : public VeteranTest {
protected:
    // Leaves the game on the main page, so that a caller can loop over it. The hero's details are
    // opened to show that the data came back, not just the screen.
    void cutAndLogInAgain() {
        server().dropConnections();
        play("until logoUi 1\nuntil loginUi");
        EXPECT_EQ(play("screens"), "loginUi\n");
        logIn();
        EXPECT_THAT(play("screens"), testing::AnyOf("MainPageUI\n", "MainPageUI\nNoticeUi\n"));
        play(R"(expect "Rowan"
                tap zhf_aldric.png
                expect onButtonEquipmentChange)");
        pushEventNow(GAME_EVENT_MAINPAGE_SHOW);
    }
};

TEST_F(LostConnection, OnAnyScreenLeadsToAGoodLogin) {
    for (const auto& [screen, opening] : kScreenOpenings) {
        SCOPED_TRACE(screen);
        // The update screen would otherwise end the session itself.
        server().setHttpReachable(false);
        openScreen(opening);
        // An opening without a sign of its own is recognized by the name of its screen.
        play(engine::concat("until ", opening.sign.empty() ? screen : opening.sign));
        server().setHttpReachable(true);
        cutAndLogInAgain();
    }
}

TEST_F(LostConnection, AtAnyMomentOfAFightLeadsToAGoodLoginAndFight) {
    for (const char* moment : {"until BattleFieldUI", "wait 1.5", "wait 3", "until FightResultUI 120"}) {
        SCOPED_TRACE(moment);
        play(kStartAFight);
        play(moment);
        cutAndLogInAgain();
    }
    // After all the cuts, one fight is played through to its result and back to the level list.
    play(kStartAFight);
    play("until FightResultUI 120\nwait 2\ntap onButtonClose\nuntil LevelListUI");
}

}  // namespace
