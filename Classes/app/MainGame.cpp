/*
 * Moves the client between its top states and handles the steps between them. A successful attempt
 * runs from ConnectServer() through ConnectServerDone() to AskRolelist(); a failed one ends in
 * EndLogin(), whose dialog leads to Game::logOffCallBack(). SetGameMainProState() stores a state
 * and also triggers its scene and events. Initial(), EndLogin() and EndBattle() write mState
 * directly, because those effects are not wanted there.
 */
#include "app/MainGame.h"

#include <utility>

#include "app/Game.h"
#include "battle/BattleData.h"
#include "core/EventSystem.h"
#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/platform/SdkHandler.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "data/activity/HuoDong.h"
#include "data/object/PlayerData.h"
#include "data/session/LoginData.h"
#include "engine/base/Log.h"
#include "framework/SceneManger.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/NetworkSystem.h"
#include "net/SendLogicPacket.h"
#include "server/Common/ClientVersion.h"
#include "server/Common/Packets/Login/LoginPackets.h"
#include "server/Common/XStdio.h"

namespace {

using SCENE_STATUS = SceneManger::SCENE_STATUS;

class NetErrorModalDialogDelegate final : public ModalDialogDelegate {
public:
    void dialogDidClick(int, ModalDialogView*) override { Game::logOffCallBack(); }
};

// Leaves the state as it is, so it has to close its dialog itself.
class NewVersionModalDialogDelegate final : public ModalDialogDelegate {
public:
    void dialogDidClick(int, ModalDialogView* dialog) override {
        SdkHandler::downNewVersion();
        dialog->closeDialogView();
    }
};

void enterScene(SCENE_STATUS scene) {
    if (auto* scenes = SceneManger::GetSingleton()) scenes->EnterScene(scene);
}

// The result matters only for BloodBattle, where a win goes on to the next step and a loss reopens
// its screen. Fight kinds without a case of their own share the default.
void returnFrom(FightKind kind, bool win) {
    switch (kind) {
        case FightKind::Level: return pushEvent(GAME_EVENT_LEVELLIST_SHOW);
        case FightKind::Arena: return pushEvent(GAME_EVENT_RANKLIST_SHOW);
        case FightKind::WoodRaid: return pushEvent(GAME_EVENT_BASE_ACTIVITY_SHOW);
        case FightKind::BloodBattle: return win ? bloodData().NextStep() : bloodData().EnterBloodUi();
        case FightKind::Escort:
            pushEvent(GAME_EVENT_CHEESE_SHOW, {engine::concat(EM_HUODONG_TYPE::Escort)});
            SendLogicPacket::OpenQuJingUi();
            return pushEvent(GAME_EVNET_LVL_ESCORTWOOD_SHOW);
        default: return pushEvent(GAME_EVENT_CHEESE_SHOW);
    }
}

}  // namespace

// The header only declares ModalDialogDelegate, and unique_ptr needs the whole type to delete it,
// so constructor and destructor are defined here.
MainGame::MainGame() = default;
MainGame::~MainGame() = default;

void MainGame::Initial() {
    Release();
    // Sets the value only. The logo itself appears when Game::StartGame() goes through
    // SetGameMainProState().
    mState = GAME_RUN_STATE::Logo;
}

// Dialogs are given plain pointers to these delegates, so none may still be open. Game::Release()
// clears the stage before it stops MainGame.
void MainGame::Release() {
    mNetErrorDelegate.reset();
    mNewVersionDelegate.reset();
}

void MainGame::SetGameMainProState(GAME_RUN_STATE state) {
    // Stored first, so code that runs during the scene change or an immediate event already sees
    // the new state. Setting the same state again repeats its effects, which is how
    // EnterForeground() gets back to the logo.
    mState = state;
    switch (state) {
        case GAME_RUN_STATE::Logo:
            enterScene(SCENE_STATUS::Login);
            pushEventNow(GAME_EVENT_LOGO_SHOW);
            break;
        // Nothing to show here, as Game::Connect() has already put up the tip.
        case GAME_RUN_STATE::Connecting: break;
        case GAME_RUN_STATE::Login:
            SoundSystem::playBackgroundMusic("login.mp3");
            pushEvent(GAME_EVENT_LOGIN_SHOW);
            break;
        case GAME_RUN_STATE::RoleCreation: pushEvent(GAME_EVENT_SELECTROLE_SHOW); break;
        case GAME_RUN_STATE::MainPage:
            // The login screens close before the scene changes, and the main page opens only once
            // its scene is entered.
            pushEventNow(GAME_EVNET_USER_LOGIN_CLOSE);
            enterScene(SCENE_STATUS::Main);
            pushEventNow(GAME_EVENT_MAINPAGE_SHOW);
            break;
        case GAME_RUN_STATE::Battle: enterScene(SCENE_STATUS::Battle); break;
    }
}

void MainGame::ConnectServer(const std::string& ip, int port) {
    engine::logInfo(ip);
    auto* network = NetworkSystem::GetSingleton();
    if (!network) return;
    // The state changes before the attempt begins, so a report that comes back at once finds
    // Connecting.
    SetGameMainProState(GAME_RUN_STATE::Connecting);
    network->ConnectServer(ip, port);
}

void MainGame::ConnectServerDone(bool connected) {
    auto* network = NetworkSystem::GetSingleton();
    if (!network) return;
    if (connected) {
        SettingData::onEnterServer(Game::sm_SelectServer);
        // The network is switched to working before the first request goes out.
        network->SetNetworkState(NetworkSystem::NET_WORK_STATE::NET_DATA_WORKING);
        return AskRolelist();
    }

    EndLogin(langText(Text::ConnectionFailed));
}

void MainGame::EndLogin(const std::string& reason) {
    auto* network = NetworkSystem::GetSingleton();
    if (!network) return;
    // Set before the disconnect, so the connection is closed from Idle and no longer counts as
    // working.
    network->SetNetworkState(NetworkSystem::NET_WORK_STATE::Idle);
    network->DisconnectServer();
    // The logo itself comes only after the dialog's OK.
    mState = GAME_RUN_STATE::Logo;
    if (auto* scenes = SceneManger::GetSingleton()) {
        auto* dialog = ModalDialogView::createDialog(reason, getDelegate(), DialogModel::Ok);
        scenes->AddChildToScene(dialog, true);
    }
}

void MainGame::AskRolelist() {
    const auto* pool = DataPool::GetSingleton();
    auto* network = NetworkSystem::GetSingleton();
    // The request needs the user id from the login data, so without an initialised pool nothing is
    // sent.
    if (!pool || !pool->m_bInitialised || !network) return;
    engine::logInfo("-------------------------MainGame::AskRolelist()");

    CGAskRolelistPacket request;
    // The packet's field has a fixed size, and the width passed here bounds the copy.
    XStdio::Strcpy_s(request.userId.bytes.data(), loginData().getUserId().c_str(), UserId::kWidth);
    request.reserved = 0;
    request.serverId = Game::sm_SelectServer;
    request.clientVersion = kClientVersion;
    // The user id is the player's only credential, so the log gets no more than its length.
    engine::logInfo("user id of ", request.userId.view().size(), " characters");
    network->SendPacket(request);
}

void MainGame::EndBattle(bool win) {
    // Without the main page's events: the screen where the fight began comes up in its place.
    mState = GAME_RUN_STATE::MainPage;
    enterScene(SCENE_STATUS::Main);
    returnFrom(dataPool().m_FightKind, win);
    // Reads the flag and clears it in one step, so one level-up is announced once, after the event
    // for the return screen.
    if (std::exchange(playerData().levelUpPending, false)) pushEvent(GAME_EVNET_LVL_UPGRADE_SHOW);
    // The fight goes last, after the main scene has been entered and the way back has been chosen.
    battleData().DestroyBattleData();
}

// Made on first use and kept, so later dialogs share it. MainGame stays the owner.
ModalDialogDelegate* MainGame::getDelegate() {
    if (!mNetErrorDelegate) mNetErrorDelegate = std::make_unique<NetErrorModalDialogDelegate>();
    return mNetErrorDelegate.get();
}

ModalDialogDelegate* MainGame::getNewVersionDelegate() {
    if (!mNewVersionDelegate) mNewVersionDelegate = std::make_unique<NewVersionModalDialogDelegate>();
    return mNewVersionDelegate.get();
}
