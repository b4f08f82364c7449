/*
 * Drives one engine updater through a version check, a download and the callbacks that report its
 * outcome. The version check sets the flag that lets a download start, and the callbacks turn the
 * result into the error, progress and applied values that others poll. Downloads go to a directory
 * under the writable path, and whenever its contents change the file lookups and the game's
 * resources are renewed together.
 */
#include "core/update/ResourceCheck.h"

#include <algorithm>
#include <filesystem>

#include "app/Game.h"
#include "app/MainGame.h"
#include "core/SettingData.h"
#include "core/table/DBFile.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/layout/LayoutReader.h"
#include "engine/service/Files.h"
#include "engine/service/HttpClient.h"

namespace {

constexpr int kConnectionTimeoutSeconds = 5;

void createStorageDirectory() {
    const std::string path = ResourceCheck::storagePath();
    if (!engine::Files::createDirectory(path)) engine::logError("cannot create ", path);
}

// A picture or a layout that can't be read would leave a screen without its buttons, and a table cut short would lose
// its last rows, so a package that brings one is refused whole.
bool isReadable(std::string_view name, std::string_view bytes) {
    const std::string extension = std::filesystem::path(name).extension();
    if (extension == ".png" || extension == ".PNG" || extension == ".jpg")
        return engine::Image::decode(bytes).has_value();
    if (extension == ".ccbi") return engine::LayoutReader::isLayout(bytes);
    if (extension == ".tab") {
        // The table is parsed into a throwaway object just to learn whether it ends early; the
        // live tables are not touched.
        DBFile table;
        table.CreateDBFromMemory(bytes);
        return !table.cutShortAt();
    }
    // Other kinds of file are accepted unread.
    return true;
}

void takeUpChangedFiles() {
    // The cache goes first, since the rebuild looks files up again and would otherwise be led by
    // remembered lookups from before the change.
    engine::Files::clearLookupCache();
    Game::ReInitialWithNewRes();
}

}  // namespace

std::string ResourceCheck::storagePath() {
    return engine::Files::writablePath() + "tmpdir";
}

void ResourceCheck::Initial() {
    mUpdater.reset();
    mNeedsUpdate = false;
    mApplied = false;
    mProgress = 0;
    mError = Error::Unchecked;
    createStorageDirectory();
}

void ResourceCheck::Release() {
    mUpdater.reset();
}

bool ResourceCheck::checkVersion(const std::string& baseUrl) {
    // Unchecked stands while the blocking call runs, so an earlier result can't be taken for this
    // one.
    mError = Error::Unchecked;
    mApplied = false;
    updater().setVersionFileUrl(baseUrl + "version.txt");
    mNeedsUpdate = updater().checkUpdate();
    // A failed check also returns true, so callers must read error() to tell it from a real
    // update.
    if (updater().checkFailed()) {
        mError = Error::Network;
        return true;
    }
    mError = Error::None;
    engine::logInfo("resources need an update: ", mNeedsUpdate);
    return mNeedsUpdate;
}

void ResourceCheck::updateRes(const std::string& baseUrl) {
    if (!mNeedsUpdate) return;
    updater().setStoragePath(storagePath());
    // A package is named after the version that it updates from.
    updater().setPackageUrl(baseUrl + engine::percentEncode(getVersion()) + "--2N.zip");
    // With version 0.0.0 the package asked for is 0.0.0--2N.zip. The outcome arrives through
    // onError() or onSuccess().
    updater().update();
}

void ResourceCheck::reset() {
    if (!engine::Files::remove(storagePath())) engine::logError("cannot remove ", storagePath());
    // The directory is made again at once, so that a later download has somewhere to unpack.
    createStorageDirectory();
    takeUpChangedFiles();
}

std::string ResourceCheck::getVersion() {
    const std::string version = updater().version();
    // The updater has no version until a package has been taken, and the shipped one then stands
    // in, which also gives the first package its name.
    return version.empty() ? std::string(kShippedVersion) : version;
}

void ResourceCheck::onError(ErrorCode code) {
    // The cast relies on Error repeating the updater's codes from CreateFile on; keep the two in
    // step.
    mError = static_cast<Error>(code);
    engine::logInfo("resource check ended with code ", code);
    switch (code) {
        case ErrorCode::NoNewVersion:
            if (auto* game = MainGame::GetSingleton()) game->SetGameMainProState(MainGame::GAME_RUN_STATE::Login);
            break;
        case ErrorCode::Network:
        case ErrorCode::Uncompress:
            // Forgets the recorded version and drops the package, so nothing of the failed attempt
            // is carried into the next.
            SettingData::SetStr(engine::AssetUpdater::kDownloadedVersionKey, "");
            updater().deletePackage();
            break;
        case ErrorCode::CreateFile: break;
    }
}

void ResourceCheck::onProgress(int percent) {
    mProgress = std::clamp(percent, 0, 100);
}

void ResourceCheck::onSuccess() {
    engine::logInfo("resources updated to ", getVersion());
    mError = Error::None;
    takeUpChangedFiles();
    // Set last, so that whoever sees isApplied() finds the tables already rebuilt.
    mApplied = true;
}

engine::AssetUpdater& ResourceCheck::updater() {
    // Made on first use and again after Initial() or Release() has dropped it, so the timeout and
    // the file check belong here, where each new updater receives them.
    if (!mUpdater) {
        mUpdater = std::make_unique<engine::AssetUpdater>(*this);
        mUpdater->setConnectionTimeout(kConnectionTimeoutSeconds);
        mUpdater->setFileCheck(isReadable);
    }
    return *mUpdater;
}
