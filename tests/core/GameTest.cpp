#include <functional>

#include "core/SettingData.h"
#include "core/SystemTimer.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/service/Audio.h"
#include "engine/touch/TouchDispatcher.h"
#include "framework/SceneManger.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/NetworkSystem.h"
#include "server/Common/Frame.h"
#include "server/Common/Packets/Login/LoginPackets.h"
#include "tests/core/GameFixture.h"
#include "tests/support/Hex.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Scene = SceneManger::SCENE_STATUS;

class GameTest : public GameFixture {
protected:
    static Scene scene() { return SceneManger::GetSingleton()->status(); }
    static engine::Director& director() { return engine::Director::instance(); }

    static void launch() {
        Java_com_Lumo_Lumo_LumoRenderer_nativeInit(nullptr, nullptr, 640, 1136);
        director().step(0);
    }

    static ModalDialogView* frontDialog() {
        return dynamic_cast<ModalDialogView*>(engine::TouchDispatcher::instance().frontNode());
    }

    // The failed-connection dialog is up, the game waits for it at the logo, and its OK starts over.
    void expectTheFailedConnectionDialog() {
        ModalDialogView* dialog = frontDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(game().state(), State::Logo);
        EXPECT_FALSE(NetworkSystem::GetSingleton()->IsValid());
        EXPECT_THAT(takeEvents(), IsEmpty());
        game().getDelegate()->dialogDidClick(0, dialog);
        EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVENT_BATTLEFIELD_CLOSE, GAME_EVENT_LOGO_SHOW));
    }
};

TEST_F(GameTest, TheGameCanBeLaunchedAndEndedAgainAndAgain) {
    for (int run = 0; run < 3; ++run) {
        engine::Files::setWritablePath(home.path());
        engine::Files::setResourceDirectory(pack.path());
        launch();
        const engine::WeakRef<engine::Scene> stage = director().runningScene();
        ASSERT_TRUE(stage);
        EXPECT_EQ(Game::sm_SelectServer, 7);

        launch();
        EXPECT_EQ(director().runningScene(), stage.get()) << "a new surface is no new launch";

        engine::Application::end();
        EXPECT_FALSE(stage);
        EXPECT_FALSE(MainGame::GetSingleton() || DataPool::GetSingleton() || SystemTimer::GetSingleton());
        director().step(1);
    }
}

TEST_F(GameTest, TheLogicTicksEveryThirtyMilliseconds) {
    start();
    Game::StartGame();
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVENT_LOGO_SHOW));
    pushEvent(GAME_EVENT_INIT);
    director().step(0.02f);
    EXPECT_THAT(events, IsEmpty());
    director().step(0.02f);
    EXPECT_THAT(events, ElementsAre(GAME_EVENT_INIT));
}

TEST_F(GameTest, TheBackgroundEndsTheSessionOnlyWhenTheSettingIsOff) {
    pack.write("phone/music/battle.mp3", "");
    launch();
    engine::Application& application = *engine::Application::current();
    for (const bool keep : {true, false}) {
        SettingData::Set(SettingData::BACKGROUND, keep);
        game().SetGameMainProState(State::Battle);
        application.applicationDidEnterBackground();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_FALSE(engine::Audio::isMusicPlaying());
        EXPECT_EQ(dataPool().m_bInitialised, keep);

        application.applicationWillEnterForeground();
        EXPECT_TRUE(director().isAnimating());
        EXPECT_TRUE(engine::Audio::isMusicPlaying());
        EXPECT_TRUE(dataPool().m_bInitialised);
        EXPECT_EQ(game().state(), keep ? State::Battle : State::Logo);
    }

    // Coming back brings no music that the player has switched off.
    SettingData::Set(SettingData::SOUND, false);
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_FALSE(engine::Audio::isMusicPlaying());
}

TEST_F(GameTest, EachStateHasItsSceneAndItsEvents) {
    const struct {
        State state;
        Scene scene;
        std::vector<GAME_EVENT_ID> atOnce;
        std::vector<GAME_EVENT_ID> queued;
    } steps[] = {
        {State::Logo, Scene::Login, {GAME_EVENT_LOGO_SHOW}, {}},
        {State::Login, Scene::Login, {}, {GAME_EVENT_LOGIN_SHOW}},
        {State::Connecting, Scene::Login, {}, {}},
        {State::RoleCreation, Scene::Login, {}, {GAME_EVENT_SELECTROLE_SHOW}},
        {State::MainPage, Scene::Main, {GAME_EVNET_USER_LOGIN_CLOSE, GAME_EVENT_MAINPAGE_SHOW}, {}},
        {State::Battle, Scene::Battle, {}, {}},
    };
    start();
    for (const auto& step : steps) {
        game().SetGameMainProState(step.state);
        EXPECT_EQ(scene(), step.scene);
        EXPECT_EQ(std::exchange(events, {}), step.atOnce);
        EXPECT_EQ(takeEvents(), step.queued);
    }
}

TEST_F(GameTest, AFightEndsOnTheScreenWhereItBegan) {
    const std::pair<FightKind, std::vector<GAME_EVENT_ID>> returns[] = {
        {FightKind::Level, {GAME_EVENT_LEVELLIST_SHOW}},
        {FightKind::Arena, {GAME_EVENT_RANKLIST_SHOW}},
        {FightKind::WoodRaid, {GAME_EVENT_BASE_ACTIVITY_SHOW}},
        {FightKind::Tower, {GAME_EVENT_CHEESE_SHOW}},
        {FightKind::Escort, {GAME_EVENT_CHEESE_SHOW, GAME_EVNET_LVL_ESCORTWOOD_SHOW}},
    };
    start();
    for (const auto& [kind, expected] : returns) {
        game().SetGameMainProState(State::Battle);
        dataPool().m_FightKind = kind;
        game().EndBattle(true);
        EXPECT_EQ(takeEvents(), expected);
        EXPECT_EQ(game().state(), State::MainPage);
        EXPECT_EQ(scene(), Scene::Main);
    }
    EXPECT_THAT(eventArguments, ElementsAre("5"));

    dataPool().m_FightKind = FightKind::Level;
    playerData().levelUpPending = true;
    game().EndBattle(true);
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVENT_LEVELLIST_SHOW, GAME_EVNET_LVL_UPGRADE_SHOW));
    EXPECT_FALSE(playerData().levelUpPending);
}

TEST_F(GameTest, ABloodBattleGoesOnAfterAWinAndBackToItsEntranceAfterALoss) {
    start();
    dataPool().m_FightKind = FightKind::BloodBattle;
    game().EndBattle(true);
    game().EndBattle(false);
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVENT_BLOODBATTLE_SHOW, GAME_EVENT_BLOODBATTLE_SHOW));
    EXPECT_THAT(eventArguments, ElementsAre("2", "0"));
}

TEST_F(GameTest, AConnectionAsksForTheRoleList) {
    LoopbackPeer server;
    start();
    game().ConnectServer("127.0.0.1", server.port());
    deliverAnswers();
    Game::Tick(30);
    Game::Tick(30);
    ASSERT_EQ(SettingData::GetRecentServer(), "7");

    CGAskRolelistPacket expected;
    expected.userId = kDeviceId;
    expected.reserved = 0;
    expected.serverId = 7;
    expected.clientVersion = "1.0.4";
    const auto frame = encodeFrame(expected);
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(server.receive(frame.size()), frame);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(kDeviceId)));
}

TEST_F(GameTest, AFailedConnectionWaitsForTheDialogBeforeItStartsOver) {
    engine::SimulatedClock clock;
    start();
    Game::StartGame();
    game().ConnectServer("127.0.0.1", 1);
    deliverAnswers();
    takeEvents();
    clock.advance(3);
    Game::Tick(3'000);
    expectTheFailedConnectionDialog();
}

// Until the role list has arrived, a peer that stays silent, speaks no frames or hangs up fails the login as a refusal
// would. After it, the peer's silence is no fault.
TEST_F(GameTest, ALoginThatCannotFinishIsAFailedConnection) {
    engine::SimulatedClock clock;
    const auto wait = [&](int ms) {
        for (int tick = 0; tick < ms / 30 && !frontDialog(); ++tick) {
            clock.advance(0.03);
            Game::Tick(30);
        }
    };
    const struct {
        const char* peer;
        std::function<void(LoopbackPeer&)> act;
        int msToFailure;
    } cases[] = {
        {"silent", [](LoopbackPeer&) {}, 10'000},
        {"no frames", [](LoopbackPeer& peer) { peer.send(hex("'<html><body>Busy</body></html>")); }, 10'000},
        {"hangs up", [](LoopbackPeer& peer) { peer.close(); }, 0},
    };
    for (const auto& [name, act, msToFailure] : cases) {
        SCOPED_TRACE(name);
        start();
        Game::StartGame();
        LoopbackPeer server;
        game().ConnectServer("127.0.0.1", server.port());
        deliverAnswers();
        Game::Tick(30);
        ASSERT_TRUE(server.accept());
        act(server);
        server.waitUntilDelivered();
        takeEvents();

        if (msToFailure > 0) {
            wait(msToFailure - 90);
            ASSERT_EQ(frontDialog(), nullptr);
        }
        wait(300);
        expectTheFailedConnectionDialog();
    }

    start();
    LoopbackPeer server;
    game().ConnectServer("127.0.0.1", server.port());
    deliverAnswers();
    Game::Tick(30);
    ASSERT_TRUE(server.accept());
    GCRetRolelistPacket roleList;
    roleList.role = X_GUID(1);
    server.send(encodeFrame(roleList));
    server.waitUntilDelivered();
    wait(20'000);
    EXPECT_EQ(frontDialog(), nullptr);
    EXPECT_EQ(NetworkSystem::GetSingleton()->GetNetworkState(), NetworkSystem::NET_WORK_STATE::NET_DATA_WORKING);
}

}  // namespace
