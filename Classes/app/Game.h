// Creates the services, ticks them and releases them, and holds the choice of a game server.
#pragma once

#include <string>
#include <string_view>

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
    // Leaves nothing behind: Initial() may follow.
    static void Release();
    static void EndGame();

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
};
