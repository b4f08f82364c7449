/*
 * Builds the game's services in a fixed order, passes the clock on to them and takes them down
 * again. Initial() has to run before StartGame(), which uses the MainGame made there and creates
 * the MainTick that drives Tick(). The static pointers here own the services, while other code
 * finds them through GetSingleton(). The server functions look up the row of sm_SelectServer anew
 * on each call, so a new choice or a reloaded table takes effect at once. Background, foreground,
 * log-off and changed resources reset only part of the services and leave the rest standing.
 */
#include "app/Game.h"

#include "app/MainGame.h"
#include "app/MainTick.h"
#include "core/DataBaseSystem.h"
#include "core/EventSystem.h"
#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "core/SystemTimer.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/platform/vorn.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/update/ResourceCheck.h"
#include "core/update/ResourceSystem.h"
#include "data/DataPool.h"
#include "engine/base/Log.h"
#include "engine/draw/Caches.h"
#include "engine/scene/Director.h"
#include "engine/service/Audio.h"
#include "framework/SceneManger.h"
#include "framework/UISystem.h"
#include "net/NetworkSystem.h"
#include "server/Common/ClientVersion.h"

namespace {

constexpr auto kDesignWidth = static_cast<unsigned>(SceneManger::kStandardSize.width);
constexpr auto kDesignHeight = static_cast<unsigned>(SceneManger::kStandardSize.height);
// This distribution platform's number on the resource service.
constexpr int kPlatform = 5;

// The arguments go to the service's Initial(), not to its constructor, so Initial() runs on an
// object that the pointer already owns.
template <class Service, class... Arguments>
void start(std::unique_ptr<Service>& service, Arguments... arguments) {
    // An old instance must go first, or the new one would not become the singleton.
    service.reset();
    service = std::make_unique<Service>();
    service->Initial(arguments...);
}

template <class Service>
void stop(std::unique_ptr<Service>& service) {
    // Release() runs while the pointer still owns the object. An empty pointer is skipped, so
    // stopping twice does nothing.
    if (service) service->Release();
    service.reset();
}

// A service that does not exist misses its tick without stopping the others.
template <class Service>
void tick(unsigned elapsedMs) {
    if (auto* service = Service::GetSingleton()) service->Tick(elapsedMs);
}

Row selectedServer() {
    return findRow(TableId::SelectServer, Game::sm_SelectServer);
}

// Needs the tables and the settings, so both callers first start DataBaseSystem and run
// SettingData::Init(). A saved server that the table no longer has is replaced here.
void chooseServer() {
    Game::sm_SelectServer = Game::getValidMaxServerID(UtilTools::StringToInt(SettingData::GetSelectServer()));
}

}  // namespace

// These are null before Initial() and again after Release(), which is why functions that may run
// outside that span test them first.
std::unique_ptr<ResourceCheck> Game::sm_pResourceCheck;
std::unique_ptr<SystemTimer> Game::sm_pSystemTimer;
std::unique_ptr<ResourceSystem> Game::sm_pResourceSystem;
std::unique_ptr<SceneManger> Game::sm_SceneManger;
std::unique_ptr<DataBaseSystem> Game::sm_DataBaseSystem;
std::unique_ptr<EventSystem> Game::sm_pEventSystem;
std::unique_ptr<NetworkSystem> Game::sm_pNetworkSystem;
std::unique_ptr<SoundSystem> Game::sm_pSoundSystem;
std::unique_ptr<UISystem> Game::sm_pUISystem;
std::unique_ptr<DataPool> Game::sm_pDataPool;
std::unique_ptr<MainGame> Game::sm_pMain;
std::unique_ptr<MainTick> Game::sm_MainTick;

void Game::Initial() {
    start(sm_pResourceCheck);
    start(sm_pSystemTimer);
    start(sm_pResourceSystem);
    start(sm_SceneManger, kDesignWidth, kDesignHeight);
    start(sm_DataBaseSystem);
    start(sm_pEventSystem);
    start(sm_pNetworkSystem);
    start(sm_pSoundSystem);
    start(sm_pUISystem);
    SettingData::Init();
    // A pool that already exists is kept, whereas start() would replace it. After Release() the
    // pointer is null, and a new pool is made.
    if (!sm_pDataPool) start(sm_pDataPool);
    start(sm_pMain);
    chooseServer();
    vorn::init();
    SettingData::checkMusicEnabled();
}

void Game::StartGame() {
    sm_MainTick = std::make_unique<MainTick>();
    sm_pMain->SetGameMainProState(MainGame::GAME_RUN_STATE::Logo);
}

// The order is fixed: the timer first, then the network, the data and the events, and after them
// the screens and MainGame.
void Game::Tick(unsigned elapsedMs) {
    tick<SystemTimer>(elapsedMs);
    tick<NetworkSystem>(elapsedMs);
    tick<DataPool>(elapsedMs);
    tick<EventSystem>(elapsedMs);
    tick<UISystem>(elapsedMs);
    tick<MainGame>(elapsedMs);
}

void Game::Release() {
    // Ends the scheduled calls of Tick() before the first service goes.
    sm_MainTick.reset();
    // The views leave first, while everything that they call on their way out still exists. The lock keeps each one
    // from bringing back the screen beneath it.
    if (sm_pUISystem) sm_pUISystem->setHideLock(true);
    // A second Release() finds no SceneManger and leaves the director alone.
    if (sm_SceneManger) engine::Director::instance().reset();

    stop(sm_pMain);
    stop(sm_pSoundSystem);
    stop(sm_pUISystem);
    // Objects whose release was put off go here, while the data pool, the network and the event
    // system still exist.
    engine::ReleasePool::drain();
    stop(sm_pDataPool);
    stop(sm_pNetworkSystem);
    stop(sm_pEventSystem);
    stop(sm_DataBaseSystem);
    stop(sm_SceneManger);
    stop(sm_pResourceSystem);
    sm_pSystemTimer.reset();
    stop(sm_pResourceCheck);
    vorn::release();
    // The number is static and outlives the services, so it is put back to no choice by hand.
    sm_SelectServer = -1;
}

void Game::EnterBackground() {
    if (auto* network = NetworkSystem::GetSingleton()) network->Release();
    // The battlefield is told to close before the pool loses its data in the next step. The
    // service objects themselves survive, so pointers to them stay valid.
    pushEventNow(GAME_EVENT_BATTLEFIELD_CLOSE);
    if (auto* pool = DataPool::GetSingleton()) pool->Release();
    if (auto* screens = UISystem::GetSingleton()) screens->forgetGuideSteps();
}

void Game::EnterForeground() {
    auto* game = MainGame::GetSingleton();
    // Without a MainGame there is nothing to resume, and neither the pool nor the network is
    // touched.
    if (!game) return;
    // The pool is ready before the network starts again, the reverse of the order in
    // EnterBackground().
    if (auto* pool = DataPool::GetSingleton()) pool->Initial();
    if (auto* network = NetworkSystem::GetSingleton()) network->Initial();
    game->SetGameMainProState(MainGame::GAME_RUN_STATE::Logo);
}

// Logging off is a trip to the background and back. It does so whatever the BACKGROUND setting
// says, since only GameApplication asks for that.
void Game::logOffCallBack() {
    EnterBackground();
    EnterForeground();
}

void Game::ReInitialWithNewRes() {
    // The game state is released before the tables are replaced, and the pool is filled again only
    // once the new tables and settings are in.
    if (sm_pDataPool) sm_pDataPool->Release();
    stop(sm_DataBaseSystem);
    start(sm_DataBaseSystem);
    engine::clearDrawingCaches();
    engine::Audio::clearEffects();
    SettingData::Init();
    if (sm_pDataPool && !sm_pDataPool->m_bInitialised) sm_pDataPool->Initial();
    chooseServer();
}

// With rows 1, 4 and 9, a wanted 4 stays 4 and a wanted 7 becomes 9. An empty table gives -1.
int Game::getValidMaxServerID(int wanted) {
    if (findRow(TableId::SelectServer, wanted)) return wanted;
    const Row last = rowsOf(TableId::SelectServer).back();
    return last ? last.key() : -1;
}

std::string Game::getSelectServerName() {
    return selectedServer().text(SelectServer::Name);
}

void Game::Connect() {
    const Row server = selectedServer();
    // Without a chosen server no connecting tip appears and no attempt is made.
    if (!server) return;
    engine::logInfo("connect ip ", server.text(SelectServer::Address));
    showConnectingTip();
    if (auto* game = MainGame::GetSingleton()) {
        game->ConnectServer(server.text(SelectServer::Address), server.integer(SelectServer::Port));
    }
}

// For host H, version V and row 3 the result is H/lumo/platform5/V/server3/. Nothing is put before
// the host, so the column has to hold the scheme as well.
std::string Game::getUpdateUrl() {
    const Row server = selectedServer();
    if (!server) return {};
    return engine::concat(server.text(SelectServer::UpdateHost), "/lumo/platform", kPlatform, '/', kClientVersion,
                          "/server", server.key(), '/');
}

// The text ends in an open parameter, to which the caller appends the transaction id.
std::string Game::getGoogleChargeUrl() {
    const Row server = selectedServer();
    if (!server) return {};
    return "http://" + server.text(SelectServer::Address) + "/android/deliver.php?transaction_id=";
}

bool Game::CheckVersion() {
    const std::string url = getUpdateUrl();
    // False also stands for a check that could not be made, so the update screen stays away then
    // too.
    if (url.empty() || !sm_pResourceCheck) return false;
    engine::logInfo("checking the resources at ", url);
    return sm_pResourceCheck->checkVersion(url);
}

void Game::CheckUpData() {
    // Built anew from sm_SelectServer, so the choice must not change between the check and the
    // download.
    const std::string url = getUpdateUrl();
    if (!url.empty() && sm_pResourceCheck) sm_pResourceCheck->updateRes(url);
}
