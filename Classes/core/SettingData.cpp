/*
 * Keeps settings as text in UserStore, with booleans as "true" or "false", and prepares them at
 * start. Init() fills in defaults, picks a server and then compares the stored client version with
 * the running one; the later steps read what writeDefaults() has set. Set() also passes changes of
 * the sound settings on to SoundSystem, which reads them back through Get().
 */
#include "core/SettingData.h"

#include <utility>
#include <vector>

#include "app/Game.h"
#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/TableId.h"
#include "core/update/ResourceCheck.h"
#include "engine/base/Log.h"
#include "engine/service/AssetUpdater.h"
#include "engine/service/Secret.h"
#include "engine/service/UserStore.h"
#include "server/Common/ClientVersion.h"

using engine::AssetUpdater;
using engine::UserStore;

namespace {

using Setting = std::pair<std::string_view, std::string_view>;

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";
constexpr std::string_view kHasRunBefore = "EXIT_CONFIG";
constexpr std::string_view kBinVersion = "BinVersion";
constexpr std::string_view kAutoServer = "auto_server";
constexpr std::size_t kRecentServerCount = 3;

constexpr Setting kFirstRunValues[] = {
    {kHasRunBefore, kTrue},
    {SettingData::SOUND, kTrue},
    {SettingData::AUDIO, kTrue},
    {SettingData::SAVE_PASSWORD, kTrue},
    {SettingData::AUTO_LOGIN, kTrue},
    {SettingData::BACKGROUND, kTrue},
    {SettingData::ACCOUNT, ""},
    {SettingData::PASSWORD, ""},
    {SettingData::IP, Game::sm_IP},
    {SettingData::Name, ""},
    {AssetUpdater::kVersionKey, ResourceCheck::kShippedVersion},
    {kBinVersion, kClientVersion},
    {kAutoServer, kTrue},
    {SettingData::RECENT_SERVER, ""},
};

void writeDefaults() {
    // The marker is itself among the first-run values, so the block is skipped from the next start
    // on.
    if (!SettingData::Get(kHasRunBefore)) {
        for (const auto& [key, value] : kFirstRunValues) UserStore::set(key, value);
    }
    // Checked apart from the first run, so that an older store gets an address too, while one that
    // was provided is kept.
    if (UserStore::get(SettingData::CLIENT_ADDRESS).empty()) UserStore::set(SettingData::CLIENT_ADDRESS, Game::sm_IP);
}

void chooseNewestServer() {
    // While the automatic choice is on, the last row of the server table is taken anew at each
    // Init(), even if a server is already stored.
    if (!SettingData::Get(kAutoServer) && !SettingData::GetSelectServer().empty()) return;
    // Not through SetStr, which would take it for the player's own choice.
    if (const Row newest = rowsOf(TableId::SelectServer).back()) {
        UserStore::set(SettingData::SELECTSERVER, UtilTools::IntToString(newest.key()));
    }
}

void discardResourcesOfOtherClient() {
    const std::string storedVersion = UserStore::get(kBinVersion);
    // On a first run writeDefaults() has just stored the current version, so nothing is discarded
    // then.
    if (storedVersion != kClientVersion) {
        UserStore::set(AssetUpdater::kVersionKey, ResourceCheck::kShippedVersion);
        UserStore::set(kBinVersion, kClientVersion);
        UserStore::flush();
        if (auto* resources = ResourceCheck::GetSingleton()) resources->reset();
    }
    engine::logInfo("BinVersion ", storedVersion);
}

// A password that can't be sealed is not kept at all.
std::string sealed(std::string_view password) {
    // An empty password stays empty instead of being sealed, which GetStr() relies on when it
    // returns an empty value unopened.
    return password.empty() ? "" : engine::Secret::seal(password).value_or("");
}

}  // namespace

// Each step is kept before the next begins.
void SettingData::Init() {
    // Emptied at each start, so that a value left by the previous run is not carried into this
    // one.
    UserStore::set(AssetUpdater::kDownloadedVersionKey, "");
    UserStore::flush();
    writeDefaults();
    UserStore::flush();
    chooseNewestServer();
    UserStore::flush();
    discardResourcesOfOtherClient();
}

bool SettingData::Get(std::string_view key) {
    return UserStore::get(key) == kTrue;
}

void SettingData::Set(std::string_view key, bool value) {
    UserStore::set(key, value ? kTrue : kFalse);
    UserStore::flush();
    // This has to follow the write, because SoundSystem resumes only if the stored setting is
    // already on.
    __onChangeSet(key, value);
}

std::string SettingData::GetStr(std::string_view key) {
    std::string stored = UserStore::get(key);
    if (key != PASSWORD || stored.empty()) return stored;
    // A stored password that cannot be opened reads as empty, the same as none.
    return engine::Secret::unseal(stored).value_or("");
}

void SettingData::SetStr(std::string_view key, std::string_view text) {
    UserStore::set(key, key == PASSWORD ? sealed(text) : std::string(text));
    if (key == SELECTSERVER) Set(kAutoServer, false);
    UserStore::flush();
}

void SettingData::onEnterServer(int serverId) {
    std::vector<int> servers = UtilTools::ConvertStringToIntVector(GetRecentServer());
    // Removing the server first moves a known one to the end: after "3|5|7", entering 5 gives
    // "3|7|5", while entering 9 drops the oldest and gives "5|7|9".
    std::erase(servers, serverId);
    servers.push_back(serverId);
    if (servers.size() > kRecentServerCount) servers.erase(servers.begin(), servers.end() - kRecentServerCount);

    std::string list;
    for (const int server : servers) list += engine::concat(list.empty() ? "" : "|", server);
    SetStr(RECENT_SERVER, list);
}

void SettingData::checkMusicEnabled() {
    engine::logInfo("jni:此函数不存在");
}

void SettingData::__onChangeSet(std::string_view key, bool value) {
    if (key == SOUND) SoundSystem::pauseBackgroundMusic(!value);
    if (key == AUDIO) SoundSystem::pauseAllEffects(!value);
}
