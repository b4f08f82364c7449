// The few values that survive a restart, kept in the engine's key-value store. Every write is flushed at once.
#pragma once

#include <string>
#include <string_view>

class SettingData {
public:
    SettingData() = delete;

    static constexpr std::string_view SOUND = "Sound";  // the music
    static constexpr std::string_view AUDIO = "Audio";  // the effects
    static constexpr std::string_view IP = "Ip";
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view BACKGROUND = "BackGround";
    static constexpr std::string_view SELECTSERVER = "ServerId";
    static constexpr std::string_view SAVE_PASSWORD = "SAVE_PASSWORD";
    static constexpr std::string_view PASSWORD = "PASSWORD";
    static constexpr std::string_view AUTO_LOGIN = "AUTO_LOGIN";
    static constexpr std::string_view ACCOUNT = "ACCOUNT";
    static constexpr std::string_view RECENT_SERVER = "recent_server";
    static constexpr std::string_view USER_ID = "UserId";

    // The account platform's deployment, which whoever installs the game provides. Only the last has a default.
    static constexpr std::string_view REGISTER_URL = "RegisterUrl";  // scheme and host, no trailing slash
    static constexpr std::string_view SIGN_KEY = "SignKey";
    static constexpr std::string_view CLIENT_ADDRESS = "ClientAddress";

    // Writes the first-run values, picks a server unless the player has, and discards the resources that were
    // downloaded for another version of the client.
    static void Init();

    static bool Get(std::string_view key);
    // SOUND and AUDIO take effect at once.
    static void Set(std::string_view key, bool value);

    // PASSWORD is sealed on its way in and opened on its way out.
    static std::string GetStr(std::string_view key);
    // Storing SELECTSERVER ends the automatic choice of a server.
    static void SetStr(std::string_view key, std::string_view text);

    static std::string GetIp() { return GetStr(IP); }
    static std::string GetLoaclUserName() { return GetStr(Name); }
    static std::string GetSelectServer() { return GetStr(SELECTSERVER); }
    static std::string GetRecentServer() { return GetStr(RECENT_SERVER); }
    static std::string GetLoaclUserAccount() { return GetStr(ACCOUNT); }
    static std::string GetLoaclUserPassword() { return GetStr(PASSWORD); }

    // Keeps the last three distinct servers, the most recent last.
    static void onEnterServer(int serverId);
    static void checkMusicEnabled();

private:
    static void __onChangeSet(std::string_view key, bool value);
};
