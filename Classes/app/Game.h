// Creates the services, ticks them and releases them, and holds the choice of a game server.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class DataBaseSystem;
class DataPool;
class EventSystem;
class MainGame;
class MainTick;
class NetworkSystem;
class ResourceCheck;
class ResourceSystem;
class SceneManger;
class SoundSystem;
class SystemTimer;
class UISystem;

class Game {
public:
    Game() = delete;

    // The key of the chosen row of SelectServer.tab; -1 when there is none.
    static inline int sm_SelectServer = -1;
    static constexpr std::string_view sm_IP = "127.0.0.1";

    static void Initial();
    // Starts the logic tick and shows the logo.
    static void StartGame();
    static void Tick(unsigned elapsedMs);
    // Clears the stage too and leaves nothing behind: Initial() may follow.
    static void Release();
    static void EndGame() { Release(); }

    // Drops the connection and the game state.
    static void EnterBackground();
    // Builds both anew and starts over at the logo.
    static void EnterForeground();
    static void logOffCallBack();
    // Reads the tables and the settings again, after the resources have changed.
    static void ReInitialWithNewRes();

    // The wanted server if the table has it, otherwise the table's last, or -1.
    static int getValidMaxServerID(int wanted);
    static std::string getSelectServerName();
    static void Connect();

    // Both are empty when no server is chosen.
    static std::string getUpdateUrl();
    static std::string getGoogleChargeUrl();

    // Blocks while it asks the resource service. True when the update screen must be shown.
    static bool CheckVersion();
    // Starts the download that CheckVersion() found necessary.
    static void CheckUpData();

private:
    static std::unique_ptr<ResourceCheck> sm_pResourceCheck;
    static std::unique_ptr<SystemTimer> sm_pSystemTimer;
    static std::unique_ptr<ResourceSystem> sm_pResourceSystem;
    static std::unique_ptr<SceneManger> sm_SceneManger;
    static std::unique_ptr<DataBaseSystem> sm_DataBaseSystem;
    static std::unique_ptr<EventSystem> sm_pEventSystem;
    static std::unique_ptr<NetworkSystem> sm_pNetworkSystem;
    static std::unique_ptr<SoundSystem> sm_pSoundSystem;
    static std::unique_ptr<UISystem> sm_pUISystem;
    static std::unique_ptr<DataPool> sm_pDataPool;
    static std::unique_ptr<MainGame> sm_pMain;
    static std::unique_ptr<MainTick> sm_MainTick;
};
