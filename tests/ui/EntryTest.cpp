/*
 * Plays the way from the game's start to the main scene: the update, the login form, the list of
 * servers, and what follows when one of them fails. A test launches the game, tells the test's own
 * server what to offer or refuse, and then plays a script that waits for screens, texts and
 * pictures by name and taps them. State that a script doesn't show, such as the music or the
 * stored settings, is read directly between two scripts. Changes to the server may follow
 * launch(), but they come before the script that is to run into them.
 */
#include "app/Game.h"
#include "core/DataBase.h"
#include "core/DataBaseSystem.h"
#include "core/SettingData.h"
#include "core/table/TableId.h"
#include "engine/base/Log.h"
#include "engine/service/Audio.h"
#include "framework/widget/EffectAnimation.h"
#include "tests/support/GameTest.h"
#include "tests/support/ZipBuilder.h"

namespace {

class Entry : public GameTest {
protected:
    // Servers 1, 2, 3 and so on, in these states, all of which lead to the practice server.
    void listServers(std::initializer_list<int> states) {
        // The first line names the columns and the second gives their types; the rows follow in
        // the same order, parted by tabs.
        std::string table =
            "Id\tName\tAddress\tPort\tUnused\tUpdateHost\tState\nINT\tSTRING\tSTRING\tINT\tINT\tSTRING\tINT\n";
        int id = 0;
        for (const int state : states) {
            // Ids start at 1, so a state's place in the list is its server's id: {1, 0, -1, 7}
            // gives Realm 3 the state -1.
            ++id;
            table += engine::concat(id, "\tRealm ", id, "\t127.0.0.1\t", server().gamePort(), "\t-1\t",
                                    server().httpAddress(), '\t', state, '\n');
        }
        DataBaseSystem::GetSingleton()->GetDataBase(TableId::SelectServer)->CreateDBFromMemory(table);
    }

    // A package whose texts are just those of the login screen, with one of them changed.
    static std::string newTexts() {
        // Text 711 is the changed one. Without the package the login line ends in "Tap to change",
        // so "Switch" on the screen shows that the package is in use.
        return buildZip({{"Lang.tab",
                          "Id\tText\tPresent\nINT\tSTRING\tINT\n"
                          "599\t.\t1\n602\tNew\t1\n711\tSwitch\t1\n728\tAll\t1\n729\tRecent\t1\n"}});
    }
};

TEST_F(Entry, AnUpdateIsDownloadedAppliedAndKept) {
    launch();
    server().publishUpdate("1.0.7", newTexts());
    // After the restart the login screen has a short limit and must still show the new text, which
    // then comes from what the first run kept.
    play(R"(until UpdataUi
            expect not logoUi
            until loginUi
            expect not UpdataUi
            expect "[New]  Switch"
            restart
            until loginUi 1.5
            expect "[New]  Switch")");
}

TEST_F(Entry, AnUpdateReplacesASheetThatWasAlreadyRead) {
    launch();
    const auto frames = [] { return EffectAnimation::getAnimationFramesArray("levelup", 100).size(); };
    // This first call makes the game read its own sheet before the update arrives. With more than
    // one frame here, the single frame at the end can come from nowhere but the package.
    ASSERT_GT(frames(), 1u);
    server().publishUpdate("1.0.7", buildZip({{"levelup.plist", R"(<plist><dict><key>frames</key><dict>
        <key>levelup0.png</key><dict><key>frame</key><string>{{0,0},{9,9}}</string></dict></dict></dict></plist>)"}}));
    play("until UpdataUi\nuntil loginUi");
    EXPECT_EQ(frames(), 1u);
}

TEST_F(Entry, AnUnreachableUpdateServerIsReportedAtEveryTenthTry) {
    launch();
    server().setHttpReachable(false);
    // The tries before the tenth pass without a message. The count starts anew after OK, so the
    // second message says 10 and not 20. The wait of 5 with the message open brings the next one
    // no nearer: another 9 pass quietly after the tap.
    play(R"(until UpdataUi
            wait 8
            expect not "Tries"
            until "can't be reached. Press OK to try again. Tries: 10" 2
            wait 5
            tap n_dailog_ok.png
            wait 9
            expect not "Tries"
            until "Tries: 10" 2)");
    server().setHttpReachable(true);
    play("tap n_dailog_ok.png\nuntil loginUi 2");
}

TEST_F(Entry, ADamagedPackageIsFetchedAgainUntilItIsMended) {
    launch();
    server().publishUpdate("1.0.7", "no zip at all");
    play(R"(until "could not be unpacked. Press OK to try again. Tries: 10" 15)");
    // The mended package bears the same version number, so the damaged one must not have been
    // noted as installed, or there would be no reason to fetch this one.
    server().publishUpdate("1.0.7", newTexts());
    play(R"(tap n_dailog_ok.png
            until "[New]  Switch")");
}

TEST_F(Entry, ARefusedConnectionLeadsBackToTheLogo) {
    launch("veteran");
    server().setAccepting(false);
    // The login screen still comes up, as the refusal concerns the connection made by the login
    // button. The logo is expected at once after OK, without a wait.
    play(R"(until loginUi
            tap loginenterhover.png
            until "The server can't be reached."
            tap n_dailog_ok.png
            expect logoUi)");
    server().setAccepting(true);
    play("until loginUi\ntap loginenterhover.png\nuntil placardUI");
}

TEST_F(Entry, ASaveThatCanNotBeReadIsShownAndNotTakenForANewPlayer) {
    home.copyFixture("veteran");
    const std::string save = home.read("practice/players/1.json");
    // The save is cut just before its "level" key, which leaves JSON without an end. This depends
    // on the key being there: otherwise find() gives npos, substr() returns the whole text, and
    // the save stays intact.
    home.write("practice/players/1.json", save.substr(0, save.find("\"level\"")));
    launch();
    // The story's first words and the choice of a role are what a new player would meet. The wait
    // of 3 gives them time to appear before they are ruled out.
    play(R"(until loginUi
            tap loginenterhover.png
            until "Your progress could not be read."
            expect "a name like 1.json.damaged"
            wait 3
            expect not "For a thousand years"
            expect not selectRoleUi
            tap n_dailog_ok.png
            until loginUi)");
}

TEST_F(Entry, ADroppedConnectionLeadsBackToTheLogo) {
    launch("veteran");
    const std::string logIn = "until loginUi\ntap loginenterhover.png\nuntil placardUI";
    play(logIn);
    // The connection is dropped after the login is complete, so the screens of the main scene must
    // go as well. Playing the same login again shows that nothing of the old session stands in its
    // way.
    server().dropConnections();
    play("until logoUi 1\nexpect not MainPageUI\nexpect not placardUI");
    play(logIn);
}

TEST_F(Entry, TheLoginFormConnectsWithoutSavingWhatWasTyped) {
    launch("veteran");
    SettingData::SetStr(SettingData::PASSWORD, "");
    // In the other tests the same tap logs this player in at once; here it opens the form, with
    // the stored name already filled in.
    play(R"(until loginUi
            tap loginenterhover.png
            expect "veteran"
            tap mPassword
            type secret1
            tap onButtonLogin
            until MainPageUI
            expect not userLoginUI)");
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "");
}

TEST_F(Entry, TheStoryPlaysItsOwnMusicUntilTheMainScene) {
    launch();
    // Launched without a saved player, the game needs an account first, and registering leads into
    // the story. The script stops in the middle of it, where its music can be checked.
    play(R"(until loginUi
            tap loginenterhover.png
            tap onButtonReg
            tap mNewAccount
            type ada
            tap mNewPassword
            type secret1
            tap mConfirmation
            type secret1
            tap onButtonRegister
            until battle_break.png)");
    EXPECT_EQ(engine::Audio::music(), "gamein.mp3");
    EXPECT_TRUE(engine::Audio::isMusicPlaying());

    // The story ends by itself, and its music goes on while the player names the role.
    play("until selectRoleUi 50");
    EXPECT_EQ(engine::Audio::music(), "gamein.mp3");
    EXPECT_TRUE(engine::Audio::isMusicPlaying());
    play("tap mRoleName\ntype Ada\ntap loginenter.png\nuntil MainPageUI");
    EXPECT_EQ(engine::Audio::music(), "back.mp3");
}

TEST_F(Entry, WhileTheChooserIsOpenOnlyAServerCanBeChosen) {
    launch("veteran");
    // The login button stays visible behind the chooser, but a tap on it must do nothing: after a
    // wait of 2 the login screen is still there. "#2" takes the second of the places where
    // "Practice" is found.
    play(R"(until loginUi
            tap tipdlg.png
            expect not tipdlg.png
            expect not "Tap to change"
            expect loginenterhover.png
            tap loginenterhover.png
            wait 2
            expect loginUi
            expect "All servers"
            tap "Practice"#2
            expect not "All servers"
            expect tipdlg.png
            expect "1. Practice [New]  Tap to change"
            tap loginenterhover.png
            until placardUI)");
}

TEST_F(Entry, TheChooserListsTheNewestServersFirstAndKeepsTheChoice) {
    launch("veteran");
    listServers({1, 0, -1, 7});
    // Oldest choice first, so the chooser shows 2 before 1. Server 9 is not among the four listed,
    // and adds no text between them.
    SettingData::SetStr(SettingData::RECENT_SERVER, "1|9|2");
    play("until loginUi\ntap tipdlg.png");
    EXPECT_NE(play("texts").find("4.\nRealm 4\n3.\nRealm 3\n2.\nRealm 2\n1.\nRealm 1\n2.\nRealm 2\n1.\nRealm 1\n"),
              std::string::npos);

    // The empty place of the server that is gone, and the second row of the full list off its middle, choose nothing;
    // the middle of the row chooses it.
    play(R"(tap 320,485
            tap 90,260
            expect "All servers"
            tap 320,260
            expect "3. Realm 3 [Closed]"
            tap loginenterhover.png
            expect "That server is closed for now."
            expect loginenterhover.png
            tap tipdlg.png
            tap 320,545
            expect "2. Realm 2 [Busy]"
            tap loginenterhover.png
            until MainPageUI)");
    // The choice is held twice, as a number for the running game and as text in the settings, and
    // both must follow the tap.
    EXPECT_EQ(Game::sm_SelectServer, 2);
    EXPECT_EQ(SettingData::GetSelectServer(), "2");
}

}  // namespace
