/*
 * Builds the game at launch, takes it down with the application object, and halts animation and
 * music while in the background.
 */
#include "app/GameApplication.h"

#include "app/Game.h"
#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "engine/scene/Director.h"

GameApplication::~GameApplication() {
    Game::EndGame();
}

bool GameApplication::applicationDidFinishLaunching() {
    Game::Initial();
    Game::StartGame();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    SoundSystem::pauseBackgroundMusic(true);
    // With this setting on, the connection and the game state live on, and the return skips the
    // restart too.
    if (!SettingData::Get(SettingData::BACKGROUND)) Game::EnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    SoundSystem::pauseBackgroundMusic(false);
    if (!SettingData::Get(SettingData::BACKGROUND)) Game::EnterForeground();
}
